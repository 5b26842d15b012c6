#pragma once

#include "engine/assets/FieldCodec.h"
#include "services/consent/IDataUsageConsentServiceConfig.h"

#include <optional>
#include <string>

namespace services {

/// The Android part of the platform's options: the second layer's back button and status bar.
struct UsercentricsAndroidOptions {
    bool DisableSystemBackButton = false;
    std::string StatusBarColor;

    static void DescribeFields(engine::FieldList<UsercentricsAndroidOptions>& list) {
        list.Add("DisableSystemBackButton", &UsercentricsAndroidOptions::DisableSystemBackButton)
            .Add("StatusBarColor", &UsercentricsAndroidOptions::StatusBarColor);
    }
};

/// Options handed to the platform as they are.
struct UsercentricsOptions {
    UsercentricsAndroidOptions Android;

    static void DescribeFields(engine::FieldList<UsercentricsOptions>& list) {
        list.Add("Android", &UsercentricsOptions::Android);
    }
};

/// The consent-platform service's settings, read from
/// "Config/UsercentricsDataUsageConsentServiceConfig".
struct UsercentricsDataUsageConsentServiceConfig : IDataUsageConsentServiceConfig {
    std::string _settingsIdIos;
    std::string _settingsIdAndroid;
    std::string _rulesetIdIos;
    std::string _rulesetIdAndroid;
    UsercentricsOptions Options;
    /// Seconds of real time the start waits for the platform's TCF data before it goes on
    /// without a TC string.
    float TcfDataTimeout = 10.f;

    /// The current platform's ids; empty on a platform without its own.
    std::optional<std::string> SettingsID() const;
    std::optional<std::string> RulesetID() const;

    static void DescribeFields(engine::FieldList<UsercentricsDataUsageConsentServiceConfig>& list) {
        using Config = UsercentricsDataUsageConsentServiceConfig;
        list.Add("_settingsIdIos", &Config::_settingsIdIos)
            .Add("_settingsIdAndroid", &Config::_settingsIdAndroid)
            .Add("_rulesetIdIos", &Config::_rulesetIdIos)
            .Add("_rulesetIdAndroid", &Config::_rulesetIdAndroid)
            .Add("Options", &Config::Options)
            .Add("TcfDataTimeout", &Config::TcfDataTimeout);
    }
};

} // namespace services
