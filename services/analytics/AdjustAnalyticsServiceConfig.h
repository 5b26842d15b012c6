#pragma once

#include "engine/assets/FieldCodec.h"
#include "sdk/adjust/AdjustConfig.h"

#include <optional>
#include <string>
#include <vector>

namespace services {

/// The Adjust service's settings, read from "Config/AdjustAnalyticsServiceConfig".
struct AdjustAnalyticsServiceConfig {
    /// One advertising partner whose data sharing follows a consent-platform template.
    struct PartnerSharing {
        std::string partner;
        std::string templateId;
        static void DescribeFields(engine::FieldList<PartnerSharing>& list);
    };

    std::string androidAppToken;
    /// Read by iOS builds only.
    std::string iosAppToken;
    /// Report deferred deep links as the "onDeeplink" event.
    bool deeplink = false;
    /// Multiplies every purchase price sent as revenue.
    float iapPriceRevenueFactor = 0.85f;
    sdk::AdjustLogLevel AdjustLogLevel = sdk::AdjustLogLevel::Suppress;
    sdk::AdjustEnvironment Environment = sdk::AdjustEnvironment::Production;
    bool sendInBackground = false;
    bool launchDeferredDeeplink = true;
    bool needsCost = false;
    bool coppaCompliant = false;
    bool linkMe = false;
    std::optional<std::string> defaultTracker;
    bool preinstallTracking = false;
    std::optional<std::string> preinstallFilePath;
    bool playStoreKidsApp = false;
    bool adServicesInfoReading = true;
    bool idfaInfoReading = true;
    bool skAdNetworkHandling = true;
    /// Partners in the order their sharing is sent; a list in the asset, so the order holds.
    std::vector<PartnerSharing> partnerSharingDictonary = {
        {"apple_ads", "weoN4Lb_MjWLuu"}, {"facebook", "ocv9HNX_g"},
        {"adwords", "S1_9Vsuj-Q"},       {"google_marketing_platform", "t-TPeXsRi"},
        {"snapchat", "QcD9GVNXZ"},       {"tencent", "tMLzMavbHZoxW0"},
        {"tiktok_san", "6-qobRfu"},      {"twitter", "Skj79NodobQ"},
        {"yahoo_gemini", "HJSPc4ids-Q"}, {"yahoo_japan_search", "gUbemZYaQwqxss"},
    };

    /// The Android app token.
    const std::string& AppToken() const { return androidAppToken; }

    static void DescribeFields(engine::FieldList<AdjustAnalyticsServiceConfig>& list);
};

} // namespace services
