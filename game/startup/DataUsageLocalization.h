#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"

#include <string>

namespace engine {
class Text;
} // namespace engine

namespace game {

class CustomButton;
class Init;

/// The studio's simple consent screen in the studio boot scene: translated texts, links to the
/// publisher's privacy-policy and terms pages, and an OK button, its only answer, which records
/// consent as yes and runs the second half of the boot chain. It shows only while no consent
/// answer is stored.
class DataUsageLocalization : public engine::Component {
public:
    /// Stores yes as the consent answer, runs `Init::AfterConsent` and hides the screen.
    void ClickOkBtn();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("DataConsentParagraphText", &DataUsageLocalization::DataConsentParagraphText)
            .Add("DataConsentCheckText", &DataUsageLocalization::DataConsentCheckText)
            .Add("ConfirmAndPlayText", &DataUsageLocalization::ConfirmAndPlayText)
            .Add("PrivacyPolicyText", &DataUsageLocalization::PrivacyPolicyText)
            .Add("TermsOfServiceText", &DataUsageLocalization::TermsOfServiceText)
            .Add("ThanksForDownloadingText", &DataUsageLocalization::ThanksForDownloadingText)
            .Add("PrivacyPolicyBtn", &DataUsageLocalization::PrivacyPolicyBtn)
            .Add("TermsOfServiceBtn", &DataUsageLocalization::TermsOfServiceBtn)
            .Add("OkBtn", &DataUsageLocalization::OkBtn)
            .Add("Init", &DataUsageLocalization::Init);
    }

    engine::Ref<engine::Text> DataConsentParagraphText;
    engine::Ref<engine::Text> DataConsentCheckText;
    engine::Ref<engine::Text> ConfirmAndPlayText;
    engine::Ref<engine::Text> PrivacyPolicyText;
    engine::Ref<engine::Text> TermsOfServiceText;
    engine::Ref<engine::Text> ThanksForDownloadingText;
    engine::Ref<game::CustomButton> PrivacyPolicyBtn;
    engine::Ref<game::CustomButton> TermsOfServiceBtn;
    engine::Ref<game::CustomButton> OkBtn;
    engine::Ref<game::Init> Init;
    std::string DataConsentParagraph;
    std::string DataConsentCheck;
    std::string ConfirmAndPlay;
    std::string PrivacyPolicy;
    std::string TermsOfService;
    std::string ThanksForDownloading;

protected:
    /// Hides the screen when an answer is stored; otherwise translates the six terms into the
    /// texts and sets up the three buttons.
    void OnStart() override;
    void OnDestroy() override;
};

} // namespace game
