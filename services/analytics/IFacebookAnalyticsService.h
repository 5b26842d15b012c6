/*
 * Adds purchase, progress and ad events to the common analytics calls, with required arguments
 * throughout. The inherited two-argument custom event stays callable beside the three-argument one
 * because it is re-declared here; without that, the new overload would hide it.
 */
#pragma once

#include "services/analytics/IAnalyticsService.h"

#include <optional>
#include <string>

namespace services {

/// Facebook's analytics service, which this game does not carry.
class IFacebookAnalyticsService : public virtual IAnalyticsService {
public:
    using IAnalyticsService::SendCustom;
    // No argument has a default, so this form is chosen only with all three given. A nullopt value
    // means no sum, while 0 is a sum of zero.
    virtual void SendCustom(const std::string& eventName, std::optional<float> valueToSum,
                            const AnalyticsParameters& parameters) = 0;
    virtual void SendAchievedLevel(const std::string& level) = 0;
    virtual void SendCompletedRegistration(const std::string& registrationMethod) = 0;
    virtual void SendCompletedTutorial(const std::string& contentId, bool success) = 0;
    // The item count is an int and the total a double; the call takes no unit price.
    virtual void SendInitiatedCheckout(const std::string& contentId, const std::string& contentType,
                                       int numItems, bool paymentInfoAvailable,
                                       const std::string& currency, double totalPrice) = 0;
    virtual void SendPurchased(int numItems, const std::string& contentType,
                               const std::string& contentId, const std::string& currency,
                               double price) = 0;
    virtual void SendSpentCredits(const std::string& contentId, const std::string& contentType,
                                  double totalValue) = 0;
    virtual void SendUnlockedAchievement(const std::string& description) = 0;
    virtual void SendAdImpression(float value, const std::string& currency) = 0;
};

} // namespace services
