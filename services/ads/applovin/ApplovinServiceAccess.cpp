#include "services/ads/applovin/ApplovinServiceAccess.h"

#include "framework/core/TWUtility.h"
#include "framework/log/LogManager.h"

namespace services {

const framework::ILog& ApplovinServiceAccess::Logger() {
    return *framework::LogManager::GetLogger(kLoggerName);
}

std::shared_ptr<const ApplovinMediationServiceConfig> ApplovinServiceAccess::ServiceConfig() {
    if (auto config = framework::TWUtility::LoadConfig<ApplovinMediationServiceConfig>())
        return config;
    return std::make_shared<const ApplovinMediationServiceConfig>();
}

} // namespace services
