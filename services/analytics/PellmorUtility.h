#pragma once

#include "services/analytics/ConversionValue.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace services {

class IAdjustAnalyticsService;

/// Event tokens and logical event names, read from the analytics settings on every call.
class PellmorUtility {
public:
    PellmorUtility() = delete;

    /// The token service kind `T` sends for a logical name: for exactly `IAdjustAnalyticsService`
    /// the entry's Adjust token, for any other kind its token. A name missing from the table
    /// answers itself, with a warning; an empty name answers empty text.
    template <class T> static std::string GetToken(const std::string& eventName) {
        return Token(eventName, std::is_same_v<T, IAdjustAnalyticsService>);
    }

    /// The IAP tag and the part of `productId` after its last ".".
    static std::string GetIapEventName(const std::string& productId);
    /// The same, then "_" and `failReason`.
    static std::string GetIapEventName(const std::string& productId, const std::string& failReason);
    /// The level tag, the formatted level, "_" and `eventType` ("level12_start").
    static std::string GetLevelEventName(std::int32_t level, const std::string& eventType);
    static std::string GetLevelEventName(std::uint32_t level, const std::string& eventType);
    static std::string GetLevelEventName(std::int64_t level, const std::string& eventType);
    static std::string GetLevelEventName(std::uint64_t level, const std::string& eventType);
    static std::string GetECPMEventName(int ecpm);
    static std::string GetCumulativeRevenueEventName(int revenueInCents);
    static std::string GetCumulativeRevenueCountEventName(int revenueInCents);
    /// The ad-impression tag and the plain threshold ("adimpsx5").
    static std::string GetAdImpressionCountEventName(int impressionCountThreshold);
    /// True, with the entry's value, for a listed conversion event; else false and an empty value.
    static bool TryGetConversionValue(const std::string& eventName,
                                      ConversionValue& conversionValue);

private:
    static std::string Token(const std::string& eventName, bool forAdjust);
};

} // namespace services
