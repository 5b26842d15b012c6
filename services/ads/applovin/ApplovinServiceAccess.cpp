/*
 * Offers the AppLovin ad classes stateless helpers: a logger, the settings, the JSON their ads
 * carry, and a way to route both outcomes of an Amazon request into one callback.
 */
#include "services/ads/applovin/ApplovinServiceAccess.h"

#include "engine/application/Application.h"
#include "framework/core/TWUtility.h"
#include "framework/log/LogManager.h"
#include "sdk/applovin/AmazonAdRequest.h"

#include <nlohmann/json.hpp>

namespace services {

const framework::ILog& ApplovinServiceAccess::Logger() {
    return *framework::LogManager::GetLogger(kLoggerName);
}

std::shared_ptr<const ApplovinMediationServiceConfig> ApplovinServiceAccess::ServiceConfig() {
    if (auto config = framework::TWUtility::LoadConfig<ApplovinMediationServiceConfig>())
        return config;
    // A new default object on each such call, so callers can dereference the result without a null
    // test.
    return std::make_shared<const ApplovinMediationServiceConfig>();
}

std::string ApplovinServiceAccess::CustomData() {
    nlohmann::ordered_json data;
    data["app_version"] = engine::Application::Version();
    data["device_model"] = engine::Application::DeviceModel();
    data["os_version"] = engine::Application::OperatingSystem();
    // `dump()` throws if one of the strings is not valid UTF-8.
    return data.dump();
}

void ApplovinServiceAccess::OnAmazonAnswer(
    sdk::AmazonAdRequest& request,
    std::function<void(const char* key, const std::string& raw)> answer) {
    // Each handler holds its own copy of `answer`, because the parameter is gone once this
    // function returns.
    request.OnSuccess = [answer](const sdk::AmazonAdRequest::Response& response) {
        answer(AMAZON_AD_RESPONSE, response.RawResponse);
    };
    request.OnFailure = [answer](const sdk::AmazonAdRequest::Error& error) {
        answer(AMAZON_AD_ERROR, error.RawError);
    };
}

} // namespace services
