#pragma once

#include "framework/module/ModuleConfig.h"
#include "services/privacy/RedirectMode.h"
#include "services/privacy/ValidatedUrl.h"

#include <string>

namespace services {

/// The privacy-policy module's settings, read from "Config/PrivacyPolicyConfig". Templates are
/// resource paths of popup assets with a `PrivacyPolicyView` on their root.
struct PrivacyPolicyConfig : framework::ModuleConfig {
    bool IsEnabled = true;
    /// Web pages (web mode).
    HtmlUrl privacyPolicyURL;
    HtmlUrl termsAndConditionsURL;
    RedirectMode Mode = RedirectMode::InGamePopup;
    /// Seconds the start-up fetch may take (the "PrivacyPolicy" time-out context).
    float fetchRequestTimeout = 2.5f;
    /// Markdown texts fetched at start (in-game mode); empty sends no request.
    MarkdownUrl privacyPolicyTextFetchURL;
    MarkdownUrl termsAndConditionsTextFetchURL;
    /// Built-in texts, replaced by a successful fetch.
    std::string privacyPolicyText;
    std::string termsAndConditionsText;
    /// The popup when the screen is not wider than high, and when it is.
    std::string portraitTemplate;
    std::string wideScreenTemplate;
    /// Whether the back key closes the popup.
    bool _androidSystemBackButtonEnabled = true;

    bool Enabled() const override { return IsEnabled; }
    void SetEnabled(bool enabled) override { IsEnabled = enabled; }
    /// The in-game popup fetches its texts.
    bool InternetRequired() const override { return Mode == RedirectMode::InGamePopup; }
    bool ShouldShowInGamePopupConfig() const { return Mode == RedirectMode::InGamePopup; }

    static void DescribeFields(engine::FieldList<PrivacyPolicyConfig>& list) {
        ModuleConfig::DescribeFields(list);
        list.Add("Enabled", &PrivacyPolicyConfig::IsEnabled)
            .Add("privacyPolicyURL", &PrivacyPolicyConfig::privacyPolicyURL)
            .Add("termsAndConditionsURL", &PrivacyPolicyConfig::termsAndConditionsURL)
            .Add("Mode", &PrivacyPolicyConfig::Mode)
            .Add("fetchRequestTimeout", &PrivacyPolicyConfig::fetchRequestTimeout)
            .Add("privacyPolicyTextFetchURL", &PrivacyPolicyConfig::privacyPolicyTextFetchURL)
            .Add("termsAndConditionsTextFetchURL",
                 &PrivacyPolicyConfig::termsAndConditionsTextFetchURL)
            .Add("privacyPolicyText", &PrivacyPolicyConfig::privacyPolicyText)
            .Add("termsAndConditionsText", &PrivacyPolicyConfig::termsAndConditionsText)
            .Add("portraitTemplate", &PrivacyPolicyConfig::portraitTemplate)
            .Add("wideScreenTemplate", &PrivacyPolicyConfig::wideScreenTemplate)
            .Add("_androidSystemBackButtonEnabled",
                 &PrivacyPolicyConfig::_androidSystemBackButtonEnabled);
    }
};

} // namespace services
