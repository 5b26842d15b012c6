#include "game/core/popups/SettingsPopup.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/core/ui/CustomSetting.h"
#include "services/consent/DataUsageConsentManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SettingsPopup);

namespace {

void WriteTranslation(const engine::Ref<engine::Text>& text, const std::string& translation) {
    if (text) text->SetText(translation);
}

} // namespace

void SettingsPopup::Initialize() {
    if (cmpButton) {
        cmpButton->GetSceneObject()->SetActive(
            services::DataUsageConsentManager::IsConsentRequiredInThisLocationFromCmp());
    }
    UpdateLanguage();
}

void SettingsPopup::ToggleEvents(bool isToggled) {
    PopupBase::ToggleEvents(isToggled);
    if (isToggled) {
        privacyClick_.Subscribe(privacyPolicyButton, Bound(&SettingsPopup::OpenPrivacyPolicy));
        termsClick_.Subscribe(termsOfUseButton, Bound(&SettingsPopup::OpenTermsOfUse));
        cmpClick_.Subscribe(cmpButton, Bound(&SettingsPopup::OpenConsentForm));
    } else {
        privacyClick_.Unsubscribe();
        termsClick_.Unsubscribe();
        cmpClick_.Unsubscribe();
    }
}

void SettingsPopup::UpdateLanguage() {
    WriteTranslation(privacyPolicyText, Translate(privacyPolicyKey));
    WriteTranslation(termsOfUseText, Translate(termsOfUseKey));
    WriteTranslation(cmpText, Translate(cmpKey));
    WriteTranslation(settingsText, Translate(settingsKey));
    WriteTranslation(hapticText, Translate(hapticKey));
    WriteTranslation(musicText, Translate(musicKey));
    WriteTranslation(soundText, Translate(soundKey));
    std::string name;
    for (const auto& language : languageData) {
        if (language.languageCode == LocalizationManagerFV::CurrentLanguage()) {
            name = language.languageName;
            break;
        }
    }
    WriteTranslation(languageText, name);
}

void SettingsPopup::ClickExit() {
    RaiseHidePopup(PopupType::Settings);
}

void SettingsPopup::OpenConsentForm() {
    services::DataUsageConsentManager::ShowAdvancedConsentForm();
}

} // namespace game
