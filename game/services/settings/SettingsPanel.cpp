#include "game/services/settings/SettingsPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/device/Handheld.h"
#include "engine/log/EngineLog.h"
#include "engine/object/Transform.h"
#include "engine/routine/Waits.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/tween/Tween.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/StreamingManager.h"
#include "game/core/WeakAction.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/core/ui/CustomButton.h"
#include "game/core/ui/CustomSetting.h"
#include "game/core/ui/UIManager.h"
#include "services/haptics/Vibrator.h"
#include "game/services/language/LanguagesPanel.h"
#include "game/services/settings/Settings_FV.h"
#include "game/services/shop/IapPanel.h"
#include "game/services/tracking/UIClickEventsTracker.h"
#include "services/consent/DataUsageConsentManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SettingsPanel);

namespace settings_panel {
constexpr float kSlideSeconds = 0.5f;
constexpr float kFadeSeconds = 0.25f;
constexpr float kGapWhenOpen = 250.f;
constexpr float kGapWhenClosed = 200.f;
} // namespace settings_panel

bool SettingsPanel::IsHapticEnabled() {
    return engine::StoredPreferences::GetInt(
               Settings_FV::GetSettingName(SettingsType::SETTINGS_HAPTIC), 1) == 1;
}

void SettingsPanel::SetIsHapticEnabled(bool isEnabled) {
    engine::StoredPreferences::SetInt(Settings_FV::GetSettingName(SettingsType::SETTINGS_HAPTIC),
                                      isEnabled ? 1 : 0);
}

void SettingsPanel::TryVibrate(services::VibrationType type) {
    if (IsHapticEnabled()) services::Vibrator::Vibrate(type);
}

engine::Ref<engine::SceneObject>
SettingsPanel::ObjectOf(const engine::Ref<game::CustomButton>& button) {
    return button ? button->GetSceneObject() : engine::Ref<engine::SceneObject>();
}

void SettingsPanel::InitializePanel(const engine::Ref<game::GameManager>& gameManager) {
    UIPanel::InitializePanel(gameManager);
    auto bind = [&](const engine::Ref<game::CustomButton>& button,
                    void (SettingsPanel::*action)()) {
        if (button) button->Initialize(gameManager, WeakAction(*this, action));
    };
    auto buttonOn = [](const engine::Ref<engine::SceneObject>& object) {
        return object ? object->GetComponent<game::CustomButton>()
                      : engine::Ref<game::CustomButton>();
    };
    bind(SettingsKeyBtn, &SettingsPanel::NewClickSettingsButton);
    bind(buttonOn(privacyPolicyButton), &SettingsPanel::ClickPrivacyPolicyButton);
    bind(buttonOn(cmpButton), &SettingsPanel::ClickCmpButton);
    resetSubscription_ =
        engine::ScopedSubscription(EventManager->OnResetScreen, [this] { SetSettingsUp(); });

    auto setting = [&](const engine::Ref<game::CustomSetting>& row,
                       void (SettingsPanel::*handler)(bool), bool isOn) {
        if (!row) return;
        row->InitializeSetting(gameManager,
                               WeakHandler(*this, [handler](SettingsPanel& panel, bool isEnabled) {
                                   (panel.*handler)(isEnabled);
                               }));
        row->SetInitial(isOn);
    };
    setting(MusicSetting, &SettingsPanel::OnClickAdditionalForMusicAudioSource,
            AudioManager->IsMusicAudioSourceEnabled());
    setting(LevelAudioSetting, &SettingsPanel::OnClickAdditionalForLeveAudioSource,
            AudioManager->IsLevelAudioSourceEnabled());
    setting(HapticSetting, &SettingsPanel::OnClickAdditionalForHaptic, IsHapticEnabled());

    nextLevelSubscription_ =
        engine::ScopedSubscription(EventManager->OnShowNextLevelPanel, [this] { RunHaptic(); });
    bind(LanguageMenuBtn, &SettingsPanel::ClickLanguageMenuBtn);
    bind(OpenStoreBtn, &SettingsPanel::ClickOpenStoreBtn);

    UpdateShopTextLanguage();
    _uiClickEventsTracker = gameManager->uiClickEventsTracker;
    localization_ = gameManager->LocalizationManagerFV;
    if (localization_) {
        languageSubscription_ = engine::ScopedSubscription(localization_->OnChangeLanguage,
                                                           [this] { UpdateShopTextLanguage(); });
    }
    if (cmpButton)
        cmpButton->SetActive(
            services::DataUsageConsentManager::IsConsentRequiredInThisLocationFromCmp());
}

void SettingsPanel::RaiseClick(const std::string& name) {
    if (_uiClickEventsTracker) _uiClickEventsTracker->onUIElementClicked.Raise(name);
}

void SettingsPanel::NewClickSettingsButton() {
    EventManager->ShowPopup(PopupType::Settings);
}

void SettingsPanel::ClickPrivacyPolicyButton() {
    engine::EngineLog::Log("ClickPrivacyPolicyButton");
    StreamingManager->SetActivePrivacyPolicyPanel(true);
    RaiseClick("PrivacyPolicyButtonClick");
}

void SettingsPanel::ClickCmpButton() {
    services::DataUsageConsentManager::ShowAdvancedConsentForm();
    RaiseClick("CMPButtonClick");
}

void SettingsPanel::OnClickAdditionalForMusicAudioSource(bool _isEnabled) {
    RaiseClick("MusicButtonClick");
    AudioManager->SetMusicAudioSourceState(_isEnabled);
}

void SettingsPanel::OnClickAdditionalForLeveAudioSource(bool _isEnabled) {
    RaiseClick("LevelAudioButtonClick");
    AudioManager->SetLevelAudioSourceState(_isEnabled);
}

void SettingsPanel::OnClickAdditionalForHaptic(bool _isEnabled) {
    RaiseClick("HapticButtonClick");
    SetIsHapticEnabled(_isEnabled);
}

void SettingsPanel::RunHaptic() {
    if (IsHapticEnabled()) engine::Handheld::Vibrate();
}

void SettingsPanel::ClickLanguageMenuBtn() {
    if (UiManager && UiManager->LanguagesPanel) UiManager->LanguagesPanel->ShowPanel();
    if (_isDown) ClickSettingsBtn();
    RaiseClick("LanguageButtonClick");
}

void SettingsPanel::ClickOpenStoreBtn() {
    if (UiManager && UiManager->IapPanel) UiManager->IapPanel->ShowPanel();
    if (_isDown) ClickSettingsBtn();
    RaiseClick("StoreButtonClick");
}

void SettingsPanel::SetActivePrivacyAndRestorePurchaseButtons(bool isActive) {
    if (privacyPolicyButton) privacyPolicyButton->SetActive(isActive);
}

void SettingsPanel::UpdateShopTextLanguage() {
    if (_shopText) _shopText->SetText(LocalizationManagerFV::GetTranslationByKey("STORE"));
}

void SettingsPanel::ClickSettingsBtn() {
    const bool isOpening = !_isDown;
    if (isOpening) RaiseClick("SettingsButtonClick");
    EventManager->SetStatePointerIcon(_isDown);
    if (BtnMain) {
        if (!isOpening) _firstPositionYButtonMain = BtnMain->Position().y;
        engine::Tween::MoveLocal(BtnMain, engine::VectorAxis::Y,
                                 isOpening ? 0.f : _firstPositionYButtonMain,
                                 settings_panel::kSlideSeconds)
            .SetEase(engine::EaseType::OutQuad);
    }
    SetOpenStoreBtnPosition();
    _isDown = !_isDown;
}

void SettingsPanel::SetOpenStoreBtnPosition() {
    if (canvasGroup) canvasGroup->SetAlpha(0.f);
    StartRoutine(PlaceStoreButton(!_isDown));
}

engine::Routine SettingsPanel::PlaceStoreButton(bool isOpening) {
    co_await engine::WaitSeconds(settings_panel::kSlideSeconds);
    const auto privacy = privacyPolicyButton;
    const auto settings = ObjectOf(SettingsKeyBtn);
    const auto store = ObjectOf(OpenStoreBtn);
    if (canvasGroup) engine::FadeTo(canvasGroup, 1.f, settings_panel::kFadeSeconds);
    if (!store) co_return;
    auto below = [](const engine::Ref<engine::SceneObject>& anchor, float gap) {
        return anchor ? anchor->GetTransform()->Position().y - gap : 0.f;
    };
    float y = below(settings, settings_panel::kGapWhenClosed);
    if (isOpening) {
        if (cmpButton && cmpButton->ActiveSelf())
            y = below(privacy, settings_panel::kGapWhenOpen);
        else if (services::DataUsageConsentManager::IsConsentRequiredInThisLocationFromCmp())
            y = below(cmpButton, settings_panel::kGapWhenOpen);
        else
            y = below(ObjectOf(LanguageMenuBtn), settings_panel::kGapWhenOpen);
    }
    const auto position = store->GetTransform()->Position();
    store->GetTransform()->SetPosition({position.x, y, 0.f});
}

void SettingsPanel::SetSettingsUp() {
    if (_isDown) ClickSettingsBtn();
}

void SettingsPanel::OnDestroy() {
    resetSubscription_.Disconnect();
    nextLevelSubscription_.Disconnect();
    languageSubscription_.Disconnect();
    localization_.Reset();
    UIPanel::OnDestroy();
}

} // namespace game
