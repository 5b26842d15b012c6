/*
 * Sets up the base with FailedToInitialize as the fixed answer; Pellmor still counts that answer
 * towards its own completion and logs it.
 */
#include "services/analytics/NullFacebookAnalyticsService.h"

namespace services {

NullFacebookAnalyticsService::NullFacebookAnalyticsService()
    : NullAnalyticsService("NullFacebookAnalyticsService",
                           "You are using facebook analytics service without importing it! Is this "
                           "intentional?",
                           framework::InitializationResult::FailedToInitialize) {}

} // namespace services
