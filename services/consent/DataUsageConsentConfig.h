#pragma once

#include "framework/module/ModuleConfig.h"
#include "services/consent/GeoLocationDetectionURL.h"

#include <string>

namespace services {

/// The consent module's settings, read from "Config/DataUsageConsentConfig".
struct DataUsageConsentConfig : framework::ModuleConfig {
    /// False: the module fails with `Disabled`.
    bool IsEnabled = true;
    /// Which endpoint the module's own region detection asks.
    GeoLocationDetectionURL GeoLocationDetectionMethod = GeoLocationDetectionURL::Google;
    /// Base addresses of the two region checks ("https://host"); the request path is appended.
    /// Empty: the check cannot be sent and the detection fails.
    std::string GoogleGeoLocationAddress;
    std::string EngineGeoLocationAddress;
    /// Resource path of the default popup: a screen object with a `ConsentPromptViewBase` on its
    /// root. Empty: none.
    std::string DefaultPopupTemplate;
    /// The minimum age the default popup's older text names.
    int AgeRestriction = 16;
    /// Resource path of the consent texts' data store; kept with the settings, read by nothing.
    std::string LocalizationDataStore;
    /// The default popup shows the newer paragraph and an "OK" button.
    bool UseNativeTexts = true;
    /// iOS settings, shown on the debug page only.
    bool PreATTPopupEnabled = true;
    std::string UsageDescription =
        "Your data will only be used to deliver personalized ads and content to you";

    bool Enabled() const override { return IsEnabled; }
    void SetEnabled(bool enabled) override { IsEnabled = enabled; }
    /// The module also starts offline.
    bool InternetRequired() const override { return false; }

    static void DescribeFields(engine::FieldList<DataUsageConsentConfig>& list) {
        ModuleConfig::DescribeFields(list);
        list.Add("Enabled", &DataUsageConsentConfig::IsEnabled)
            .Add("GeoLocationDetectionMethod", &DataUsageConsentConfig::GeoLocationDetectionMethod)
            .Add("GoogleGeoLocationAddress", &DataUsageConsentConfig::GoogleGeoLocationAddress)
            .Add("EngineGeoLocationAddress", &DataUsageConsentConfig::EngineGeoLocationAddress)
            .Add("DefaultPopupTemplate", &DataUsageConsentConfig::DefaultPopupTemplate)
            .Add("AgeRestriction", &DataUsageConsentConfig::AgeRestriction)
            .Add("LocalizationDataStore", &DataUsageConsentConfig::LocalizationDataStore)
            .Add("UseNativeTexts", &DataUsageConsentConfig::UseNativeTexts)
            .Add("PreATTPopupEnabled", &DataUsageConsentConfig::PreATTPopupEnabled)
            .Add("UsageDescription", &DataUsageConsentConfig::UsageDescription);
    }
};

} // namespace services
