/*
 * Fills the consent screen with translated texts and turns its OK button into the stored answer
 * that lets start-up continue. `OnStart` either hides the screen at once or sets up texts and
 * buttons; `ClickOkBtn` then stores the answer, hands over to `Init` and hides the screen.
 */
#include "game/startup/DataUsageLocalization.h"

#include "engine/application/Application.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/core/WeakAction.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/core/ui/CustomButton.h"
#include "game/startup/Init.h"
#include "services/consent/DataUsageConsentManager.h"
#include "services/privacy/PrivacyPolicy.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(DataUsageLocalization);

namespace data_usage_localization {
// Text references come from the scene and may be unassigned; a missing one is skipped so the
// others still get their translation.
void Show(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
} // namespace data_usage_localization

void DataUsageLocalization::OnStart() {
    // A player who has answered already is not asked again.
    if (services::DataUsageConsentManager::UserConsent() != services::UserResponse::Unknown) {
        GetSceneObject()->SetActive(false);
        return;
    }
    using data_usage_localization::Show;
    DataConsentParagraph = LocalizationManagerFV::GetTranslationByKey("DATA_CONSENT_PARAGRAPH");
    DataConsentCheck = LocalizationManagerFV::GetTranslationByKey("DATA_CONSENT_CHECK");
    ConfirmAndPlay = LocalizationManagerFV::GetTranslationByKey("CONFIRM_AND_PLAY");
    PrivacyPolicy = LocalizationManagerFV::GetTranslationByKey("PRIVACY_POLICY");
    TermsOfService = LocalizationManagerFV::GetTranslationByKey("TERMS_OF_SERVICE");
    ThanksForDownloading = LocalizationManagerFV::GetTranslationByKey("THANKS_FOR_DOWNLOADING");
    Show(DataConsentParagraphText, DataConsentParagraph);
    Show(DataConsentCheckText, DataConsentCheck);
    Show(ConfirmAndPlayText, ConfirmAndPlay);
    Show(PrivacyPolicyText, PrivacyPolicy);
    Show(TermsOfServiceText, TermsOfService);
    // The suffix goes to the label only; the `ThanksForDownloading` member keeps the plain
    // translation.
    Show(ThanksForDownloadingText, ThanksForDownloading + ": Quimbly");

    if (PrivacyPolicyBtn) {
        // The configuration is looked up at each click rather than captured here, so one that
        // becomes available later is still used. Without one the click does nothing.
        PrivacyPolicyBtn->InitializeWithoutGameManager([] {
            if (const auto config = services::PrivacyPolicy::Config())
                engine::Application::OpenUrl(config->privacyPolicyURL.url);
        });
    }
    if (TermsOfServiceBtn) {
        TermsOfServiceBtn->InitializeWithoutGameManager([] {
            if (const auto config = services::PrivacyPolicy::Config())
                engine::Application::OpenUrl(config->termsAndConditionsURL.url);
        });
    }
    // Bound through `WeakAction`, so the button does not keep this component alive.
    if (OkBtn)
        OkBtn->InitializeWithoutGameManager(WeakAction(*this, &DataUsageLocalization::ClickOkBtn));
}

void DataUsageLocalization::ClickOkBtn() {
    // The answer is stored before `AfterConsent` starts further modules, so code that reads the
    // consent from there on finds yes.
    services::DataUsageConsentManager::SetUserConsent(services::UserResponse::Yes);
    if (Init) Init->AfterConsent();
    // Completing a running fill may already have replaced the boot scene.
    if (const auto object = GetSceneObject()) object->SetActive(false);
}

void DataUsageLocalization::OnDestroy() {
    // Drops this screen's hold on the boot component, which could otherwise outlast the scene.
    Init.Reset();
}

} // namespace game
