/*
 * Declares the standard Firebase events as pure virtual calls that FirebaseAnalyticsService
 * implements. Each event call ends in optional extras defaulting to nullopt, while the two user
 * setters take none. The currency and level-up events are overloaded, so the argument types decide
 * which version runs.
 */
#pragma once

#include "services/analytics/IAnalyticsService.h"

#include <cstdint>
#include <optional>
#include <string>

namespace services {

/// Firebase Analytics: its standard events and custom events, each with optional extra
/// parameters (int, float, long, double and text values are sent; others are dropped).
class IFirebaseAnalyticsService : public virtual IAnalyticsService {
public:
    using Extras = std::optional<AnalyticsParameters>;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& property, const std::string& value) = 0;
    virtual void SendAppOpen(const Extras& extraParameters = std::nullopt) = 0;
    // Five strings follow the revenue, and the compiler cannot tell them apart; keep network, ad
    // unit, format, source, currency in that order.
    virtual void SendAdImpression(double revenue, const std::string& networkName,
                                  const std::string& adUnitId, const std::string& adFormat,
                                  const std::string& sdkSource, const std::string& currency,
                                  const Extras& extraParameters = std::nullopt) = 0;
    // The price is a float, whereas ad revenue is a double, so a double price loses precision
    // here.
    virtual void SendCustomInAppPurchase(const std::string& token, const std::string& itemId,
                                         const std::string& currencyCode, float price,
                                         const Extras& extraParameters = std::nullopt) = 0;
    // The amount must be exactly a 64-bit integer or a floating type. A plain int such as 5
    // converts equally well to both overloads and does not compile; cast it to std::int64_t first.
    virtual void SendEarnVirtualCurrency(const std::string& currency, std::int64_t amount,
                                         const Extras& extraParameters = std::nullopt) = 0;
    // A float argument lands here, since float to double is a promotion: 2.5f goes out as 2.5 and
    // is not cut to 2.
    virtual void SendEarnVirtualCurrency(const std::string& currency, double amount,
                                         const Extras& extraParameters = std::nullopt) = 0;
    virtual void SendLevelStart(const std::string& levelName,
                                const Extras& extraParameters = std::nullopt) = 0;
    virtual void SendLevelEnd(const std::string& levelName, bool success,
                              const Extras& extraParameters = std::nullopt) = 0;
    virtual void SendLevelUp(std::int64_t level, const Extras& extraParameters = std::nullopt) = 0;
    // A std::string as second argument selects this form; extras in that place select the one
    // above.
    virtual void SendLevelUp(std::int64_t level, const std::string& character,
                             const Extras& extraParameters = std::nullopt) = 0;
    virtual void SendScreenView(const std::string& screenClass, const std::string& screenName,
                                const Extras& extraParameters = std::nullopt) = 0;
    // The same rule as for earning applies: a plain int amount is ambiguous between this overload
    // and the double one.
    virtual void SendSpendVirtualCurrency(const std::string& currency, const std::string& itemName,
                                          std::int64_t amount,
                                          const Extras& extraParameters = std::nullopt) = 0;
    virtual void SendSpendVirtualCurrency(const std::string& currency, const std::string& itemName,
                                          double amount,
                                          const Extras& extraParameters = std::nullopt) = 0;
    virtual void SendTutorialBegin(const Extras& extraParameters = std::nullopt) = 0;
    virtual void SendTutorialEnd(const Extras& extraParameters = std::nullopt) = 0;
};

} // namespace services
