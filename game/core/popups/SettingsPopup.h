#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/popups/PopupBase.h"

#include <string>
#include <vector>

namespace game {

class CustomSetting;

/// A language the settings popup can name: the package's language and its display name.
struct LanguageData {
    std::string languageCode;
    std::string languageName;

    static void DescribeFields(engine::FieldList<LanguageData>& fields) {
        fields.Add("languageCode", &LanguageData::languageCode)
            .Add("languageName", &LanguageData::languageName);
    }
};

/// The settings card: sound, music and haptic rows (which run themselves), buttons to the
/// privacy and terms popups and, where the consent platform requires consent, to its detailed
/// form; the current language's name.
class SettingsPopup : public PopupBase {
public:
    SettingsPopup() { appearDuration = 0.15f; }

    /// The consent button shown exactly when consent is required here; then `UpdateLanguage`.
    void Initialize() override;
    /// After the base: the privacy, terms and consent buttons, added or removed together.
    void ToggleEvents(bool isToggled) override;
    /// The seven texts from their keys; `languageText` from `languageData`.
    void UpdateLanguage() override;
    /// Hides `Settings`.
    void ClickExit() override;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        PopupBase::DescribeFields(fields);
        fields.Add("hapticSettingsComponent", &SettingsPopup::hapticSettingsComponent)
            .Add("soundSettingsComponent", &SettingsPopup::soundSettingsComponent)
            .Add("musicSettingsComponent", &SettingsPopup::musicSettingsComponent)
            .Add("languageData", &SettingsPopup::languageData)
            .Add("privacyPolicyButton", &SettingsPopup::privacyPolicyButton)
            .Add("termsOfUseButton", &SettingsPopup::termsOfUseButton)
            .Add("cmpButton", &SettingsPopup::cmpButton)
            .Add("privacyPolicyText", &SettingsPopup::privacyPolicyText)
            .Add("termsOfUseText", &SettingsPopup::termsOfUseText)
            .Add("cmpText", &SettingsPopup::cmpText)
            .Add("settingsText", &SettingsPopup::settingsText)
            .Add("hapticText", &SettingsPopup::hapticText)
            .Add("musicText", &SettingsPopup::musicText)
            .Add("languageText", &SettingsPopup::languageText)
            .Add("soundText", &SettingsPopup::soundText)
            .Add("privacyPolicyKey", &SettingsPopup::privacyPolicyKey)
            .Add("termsOfUseKey", &SettingsPopup::termsOfUseKey)
            .Add("cmpKey", &SettingsPopup::cmpKey)
            .Add("settingsKey", &SettingsPopup::settingsKey)
            .Add("hapticKey", &SettingsPopup::hapticKey)
            .Add("musicKey", &SettingsPopup::musicKey)
            .Add("soundKey", &SettingsPopup::soundKey);
    }

    /// Setting rows; the popup does not drive them.
    engine::Ref<CustomSetting> hapticSettingsComponent;
    engine::Ref<CustomSetting> soundSettingsComponent;
    engine::Ref<CustomSetting> musicSettingsComponent;
    std::vector<LanguageData> languageData;
    engine::Ref<engine::Button> privacyPolicyButton;
    engine::Ref<engine::Button> termsOfUseButton;
    engine::Ref<engine::Button> cmpButton;
    engine::Ref<engine::Text> privacyPolicyText;
    engine::Ref<engine::Text> termsOfUseText;
    engine::Ref<engine::Text> cmpText;
    engine::Ref<engine::Text> settingsText;
    engine::Ref<engine::Text> hapticText;
    engine::Ref<engine::Text> musicText;
    engine::Ref<engine::Text> languageText;
    engine::Ref<engine::Text> soundText;
    std::string privacyPolicyKey;
    std::string termsOfUseKey;
    std::string cmpKey;
    std::string settingsKey;
    std::string hapticKey;
    std::string musicKey;
    std::string soundKey;

private:
    void OpenPrivacyPolicy() { RaiseShowPopup(PopupType::PrivacyPolicy); }
    void OpenTermsOfUse() { RaiseShowPopup(PopupType::TermsOfUse); }
    void OpenConsentForm();

    ClickSubscription privacyClick_;
    ClickSubscription termsClick_;
    ClickSubscription cmpClick_;
};

} // namespace game
