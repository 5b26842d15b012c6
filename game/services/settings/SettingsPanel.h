#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/util/Event.h"
#include "game/core/ui/UIPanel.h"
#include "services/haptics/VibrationType.h"

namespace engine {
class CanvasGroup;
class Text;
class Transform;
} // namespace engine

namespace game {

class CustomButton;
class CustomSetting;
class LocalizationManagerFV;
class UIClickEventsTracker;

/// The settings corner of the game screen: the settings button (opens the settings popup), the
/// privacy-policy and consent-form buttons, the music, level-sound and haptics switches, the
/// language and store buttons, and a drop-down menu that slides them in and out. Each press is
/// reported to the click tracker.
class SettingsPanel : public UIPanel {
public:
    /// "SETTINGS_HAPTIC" is 1 (default 1); every screen asks it before vibrating.
    static bool IsHapticEnabled();
    static void SetIsHapticEnabled(bool isEnabled);
    /// Vibrates only while haptics are on.
    static void TryVibrate(services::VibrationType type);

    /// The panel's own initialisation: buttons bound, switches set from the stored settings,
    /// hub and localization subscriptions (removed when destroyed), consent button shown only
    /// where the consent platform says consent is required.
    void InitializePanel(const engine::Ref<game::GameManager>& gameManager) override;
    /// The hub's `Settings` popup.
    void NewClickSettingsButton();
    void ClickPrivacyPolicyButton();
    /// The consent platform's advanced form.
    void ClickCmpButton();
    void OnClickAdditionalForMusicAudioSource(bool _isEnabled);
    void OnClickAdditionalForLeveAudioSource(bool _isEnabled);
    void OnClickAdditionalForHaptic(bool _isEnabled);
    /// One plain device vibration when haptics are on.
    void RunHaptic();
    /// The language panel shown; the drop-down closed when open.
    void ClickLanguageMenuBtn();
    /// The shop shown; the drop-down closed when open.
    void ClickOpenStoreBtn();
    /// Shows or hides the privacy-policy button (the only button it touches).
    void SetActivePrivacyAndRestorePurchaseButtons(bool isActive);
    void UpdateShopTextLanguage();
    /// Opens or closes the drop-down menu: `BtnMain` slides in 0.5 s, the store button moves
    /// under the lowest button shown once the buttons have settled.
    void ClickSettingsBtn();
    /// Fades the buttons out, waits 0.5 s, then fades them in with the store button placed.
    void SetOpenStoreBtnPosition();
    /// Closes an open drop-down.
    void SetSettingsUp();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("canvasGroup", &SettingsPanel::canvasGroup)
            .Add("SettingsKeyBtn", &SettingsPanel::SettingsKeyBtn)
            .Add("BtnMain", &SettingsPanel::BtnMain)
            .Add("MusicSetting", &SettingsPanel::MusicSetting)
            .Add("LevelAudioSetting", &SettingsPanel::LevelAudioSetting)
            .Add("HapticSetting", &SettingsPanel::HapticSetting)
            .Add("privacyPolicyButton", &SettingsPanel::privacyPolicyButton)
            .Add("cmpButton", &SettingsPanel::cmpButton)
            .Add("LanguageMenuBtn", &SettingsPanel::LanguageMenuBtn)
            .Add("OpenStoreBtn", &SettingsPanel::OpenStoreBtn)
            .Add("_shopText", &SettingsPanel::_shopText);
    }

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<game::CustomButton> SettingsKeyBtn;
    engine::Ref<engine::Transform> BtnMain;
    engine::Ref<game::CustomSetting> MusicSetting;
    engine::Ref<game::CustomSetting> LevelAudioSetting;
    engine::Ref<game::CustomSetting> HapticSetting;
    engine::Ref<engine::SceneObject> privacyPolicyButton;
    engine::Ref<engine::SceneObject> cmpButton;
    engine::Ref<game::CustomButton> LanguageMenuBtn;
    engine::Ref<game::CustomButton> OpenStoreBtn;
    engine::Ref<engine::Text> _shopText;
    /// The drop-down menu is open.
    bool _isDown = false;
    float _firstPositionYButtonMain = 0.f;
    engine::Ref<game::UIClickEventsTracker> _uiClickEventsTracker;

protected:
    void OnDestroy() override;

private:
    void RaiseClick(const std::string& name);
    /// The button's object when it is a live button.
    static engine::Ref<engine::SceneObject> ObjectOf(const engine::Ref<game::CustomButton>& button);
    engine::Routine PlaceStoreButton(bool isOpening);

    engine::Ref<game::LocalizationManagerFV> localization_;
    engine::ScopedSubscription resetSubscription_;
    engine::ScopedSubscription nextLevelSubscription_;
    engine::ScopedSubscription languageSubscription_;
};

} // namespace game
