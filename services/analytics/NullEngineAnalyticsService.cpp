/*
 * Hands the base its logger name, warning text and fixed answer, here Initialized, although
 * Ready() still returns false for this service.
 */
#include "services/analytics/NullEngineAnalyticsService.h"

namespace services {

NullEngineAnalyticsService::NullEngineAnalyticsService()
    : NullAnalyticsService("NullEngineAnalyticsService",
                           "You are using engine analytics service without importing it! Is this "
                           "intentional?",
                           framework::InitializationResult::Initialized) {}

} // namespace services
