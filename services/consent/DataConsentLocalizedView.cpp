/*
 * Fills the consent popup with localized text and refills it when the language changes.
 * `Initialize` opens the view's own data store, `OnLanguageChange` reads the templates through
 * `Get`, and `SetConsentCheckText` turns them into the shown paragraph with its two links. The
 * strings read are kept in members between these steps, so the templates must be loaded before the
 * paragraph is built.
 */
#include "services/consent/DataConsentLocalizedView.h"

#include "engine/application/Application.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/text/Culture.h"
#include "engine/text/TextFormat.h"
#include "services/consent/DataUsageConsentManager.h"
#include "services/localization/BasicLocalizeHelper.h"
#include "services/localization/RawDataStore.h"

#include <array>
#include <optional>

namespace services {

QUIMBLY_REGISTER_COMPONENT(DataConsentLocalizedView);

namespace DataConsentLocalizedViewFormat {

/// `format` over `arguments` in the current culture; none when a placeholder is malformed.
template <std::size_t N>
std::optional<std::string> Apply(const std::string& format,
                                 const std::array<engine::FormatArgument, N>& arguments) {
    return engine::TextFormat::TryFormatList(engine::Culture::Current(), format, arguments);
}

/// The consent settings, or their defaults without an asset.
std::shared_ptr<const DataUsageConsentConfig> Settings() {
    // Built once and shared, so `Settings()` never returns null and callers can read fields
    // without a check.
    static const auto defaults = std::make_shared<const DataUsageConsentConfig>();
    auto config = DataUsageConsentManager::Config();
    return config ? std::shared_ptr<const DataUsageConsentConfig>(std::move(config)) : defaults;
}

} // namespace DataConsentLocalizedViewFormat

// When the store cannot be loaded, `localizer` stays null, `Get` answers with empty strings, and
// `SetConsentCheckText` then leaves the paragraph alone.
void DataConsentLocalizedView::Initialize() {
    if (auto store = RawDataStore::Load(dataStore)) {
        localizer = std::make_shared<BasicLocalizeHelper>(std::move(store));
        localizer->InitializeDefault();
    }
}

std::string DataConsentLocalizedView::Get(const char* key) const {
    return localizer ? localizer->Get(key, "") : std::string();
}

void DataConsentLocalizedView::OnLanguageChange() {
    const bool useNativeTexts = DataConsentLocalizedViewFormat::Settings()->UseNativeTexts;
    if (ThanksForDownloadingText) ThanksForDownloadingText->SetText(Get(Keys::ThanksForDownloading));
    if (ConfirmAndPlayText)
        ConfirmAndPlayText->SetText(Get(useNativeTexts ? Keys::OK : Keys::ConfirmAndPlay));
    dataConsentCheckMainText = Get(Keys::DataConsentCheck);
    dataConsentCheckPpPart = Get(Keys::DataConsentCheckPP);
    dataConsentCheckTosPart = Get(Keys::DataConsentCheckToS);
    dataConsentParagraph = Get(Keys::DataConsentParagraph);
    // Has to be read again on each language change, because `SetConsentCheckText` overwrites this
    // template with its filled-in text.
    dataConsentParagraphNew = Get(Keys::NativeConsentParagraph);
    SetConsentCheckText();
}

void DataConsentLocalizedView::SetConsentCheckText() {
    // One missing piece leaves the label as it was, rather than showing a paragraph with a hole or
    // a dead link.
    if (dataConsentCheckMainText.empty() || dataConsentCheckPpPart.empty() ||
        dataConsentCheckTosPart.empty() || dataConsentParagraph.empty())
        return;
    const auto privacyLink = engine::TextFormat::Format(highlightFormat, "privacy",
                                                        dataConsentCheckPpPart);
    const auto termsLink =
        engine::TextFormat::Format(highlightFormat, "terms", dataConsentCheckTosPart);
    const auto settings = DataConsentLocalizedViewFormat::Settings();
    const auto& productName = engine::Application::ProductName();

    // The placeholder order differs between the texts, and translations depend on it. Here {0} is
    // the product, {1} the privacy link and {2} the terms link; in the legacy text {0} is privacy,
    // {1} terms, {2} the company and {3} the age.
    const auto paragraphNew = DataConsentLocalizedViewFormat::Apply<3>(
        dataConsentParagraphNew, {productName, privacyLink, termsLink});
    std::optional<std::string> shown;
    // The newer paragraph must format in both modes: if it does not, `shown` stays empty for the
    // legacy text too.
    if (paragraphNew) {
        shown = settings->UseNativeTexts
                    ? paragraphNew
                    : DataConsentLocalizedViewFormat::Apply<4>(
                          dataConsentParagraph + "\n\n" + dataConsentCheckMainText,
                          {privacyLink, termsLink, engine::Application::CompanyName(),
                           settings->AgeRestriction});
    }
    // Nothing has been written to the members or labels yet, so a malformed translation keeps the
    // previous text on screen.
    if (!shown) {
        DataUsageConsentManager::Instance().Logger().Fatal("Format error in: " +
                                                           dataConsentCheckMainText);
        return;
    }
    dataConsentParagraphNew = *paragraphNew;
    if (DataConsentCheckText) DataConsentCheckText->SetText(*shown);
    if (ConfirmAndPlayText)
        ConfirmAndPlayText->SetText(Get(settings->UseNativeTexts ? Keys::OK : Keys::ConfirmAndPlay));
}

void DataConsentLocalizedView::OnFontChange(const std::string& newFont) {
    if (ThanksForDownloadingText) ThanksForDownloadingText->SetFontName(newFont);
    if (ConfirmAndPlayText) ConfirmAndPlayText->SetFontName(newFont);
    if (DataConsentCheckText) DataConsentCheckText->SetFontName(newFont);
}

// Severity follows use: the two texts that may be absent only warn, while a missing store or
// paragraph label is logged as fatal.
void DataConsentLocalizedView::OnValidate() const {
    const auto& log = DataUsageConsentManager::Instance().Logger();
    if (dataStore.empty()) log.Fatal("dataStore is needed for localization, cannot be null.");
    if (!ThanksForDownloadingText) log.Warn("ThanksForDownloadingText is null.");
    if (!ConfirmAndPlayText) log.Warn("ConfirmAndPlayText is null.");
    if (!DataConsentCheckText)
        log.Fatal("DataConsentCheckText is needed for localization, cannot be null.");
}

} // namespace services
