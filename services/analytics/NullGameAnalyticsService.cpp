/*
 * Passes the base the logger name, the text each send logs, and FailedToInitialize as the answer
 * given to each waiter.
 */
#include "services/analytics/NullGameAnalyticsService.h"

namespace services {

NullGameAnalyticsService::NullGameAnalyticsService()
    : NullAnalyticsService("NullGameAnalyticsService",
                           "You are using game analytics service without importing it! Is this "
                           "intentional?",
                           framework::InitializationResult::FailedToInitialize) {}

} // namespace services
