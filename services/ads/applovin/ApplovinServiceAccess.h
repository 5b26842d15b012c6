#pragma once

#include "framework/log/ILog.h"
#include "services/ads/applovin/ApplovinMediationServiceConfig.h"

#include <memory>
#include <string>

namespace services {

/// What every AppLovin ad class reaches through the service: its logger and its settings.
class ApplovinServiceAccess {
public:
    static constexpr const char* kLoggerName = "Kestrow-Applovin";
    /// The keys under which a unit hands an Amazon pre-bid answer to the MAX SDK.
    static constexpr const char* AMAZON_AD_RESPONSE = "amazon_ad_response";
    static constexpr const char* AMAZON_AD_ERROR = "amazon_ad_error";

    ApplovinServiceAccess() = delete;

    static const framework::ILog& Logger();
    /// The "Config/ApplovinMediationServiceConfig" asset, cached once found; a missing asset is
    /// looked up again at the next read, and reads as the defaults meanwhile.
    static std::shared_ptr<const ApplovinMediationServiceConfig> ServiceConfig();
    /// The custom data every ad carries: "app_version", "device_model" and "os_version" as the
    /// engine reports them, in this order, as compact JSON.
    static std::string CustomData();
};

} // namespace services
