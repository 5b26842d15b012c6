#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/ui/Text.h"
#include "services/localization/LocalizedViewBase.h"

#include <string>

namespace services {

/// The default consent popup's texts, from a data store of their own: the thank-you line, the
/// consent paragraph with its green bold "privacy" and "terms" links, and the button text. The
/// paragraph is the native one when the consent settings say `UseNativeTexts`, else the legacy
/// paragraph followed by the check text (company name and minimum age).
class DataConsentLocalizedView : public LocalizedViewBase {
public:
    struct Keys {
        static constexpr const char* ThanksForDownloading = "ThanksForDownloading";
        static constexpr const char* NativeConsentParagraph = "NativeConsentParagraph";
        static constexpr const char* DataConsentParagraph = "DataConsentParagraph";
        static constexpr const char* DataConsentCheck = "DataConsentCheck";
        static constexpr const char* DataConsentCheckPP = "DataConsentCheckPP";
        static constexpr const char* DataConsentCheckToS = "DataConsentCheckToS";
        static constexpr const char* ConfirmAndPlay = "ConfirmAndPlay";
        static constexpr const char* OK = "OK";
    };
    /// A link with id {0} and visible text {1}.
    static constexpr const char* highlightFormat =
        "<link=\"{0}\"><color=#00C000><b>{1}</b></color></link>";

    /// The authoring-time check of the template's references (consent module's logger).
    void OnValidate() const;

    /// The data store asset's path ("Localization/ConsentTexts").
    std::string dataStore;
    /// The thank-you line and the button text may be absent.
    engine::Ref<engine::Text> ThanksForDownloadingText;
    engine::Ref<engine::Text> DataConsentCheckText;
    engine::Ref<engine::Text> ConfirmAndPlayText;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("dataStore", &DataConsentLocalizedView::dataStore)
            .Add("ThanksForDownloadingText", &DataConsentLocalizedView::ThanksForDownloadingText)
            .Add("DataConsentCheckText", &DataConsentLocalizedView::DataConsentCheckText)
            .Add("ConfirmAndPlayText", &DataConsentLocalizedView::ConfirmAndPlayText);
    }

protected:
    void Initialize() override;
    void OnFontChange(const std::string& newFont) override;
    void OnLanguageChange() override;

private:
    void SetConsentCheckText();
    std::string Get(const char* key) const;

    std::string dataConsentCheckMainText;
    std::string dataConsentParagraph;
    std::string dataConsentParagraphNew;
    std::string dataConsentCheckPpPart = "Privacy Policy";
    std::string dataConsentCheckTosPart = "Terms of Service";
};

} // namespace services
