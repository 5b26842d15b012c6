#pragma once

#include "framework/log/ILog.h"
#include "services/ads/applovin/ApplovinMediationServiceConfig.h"

#include <functional>
#include <memory>
#include <string>

namespace sdk {
class AmazonAdRequest;
} // namespace sdk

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
    /// Hands either answer of `request` to `answer`, on the Amazon SDK's thread: a bid's raw
    /// response under `AMAZON_AD_RESPONSE`, a failure's raw error under `AMAZON_AD_ERROR`.
    static void OnAmazonAnswer(sdk::AmazonAdRequest& request,
                               std::function<void(const char* key, const std::string& raw)> answer);
};

} // namespace services
