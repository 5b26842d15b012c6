#include "sdk/admost/AdmostAnalytics.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sdk {

namespace admost_analytics {

struct AnalyticsState {
    std::vector<AdmostAnalytics::Purchase> purchases;
    std::vector<AdmostAnalytics::AdmobRevenue> revenues;
};

AnalyticsState& State() {
    static AnalyticsState state;
    return state;
}

} // namespace admost_analytics

AdmostAnalytics::Decimal AdmostAnalytics::Decimal::FromFloat(float value) {
    Decimal decimal;
    if (!std::isfinite(value) || value == 0.f) return decimal;
    // Seven significant digits: "d.dddddde±x".
    char scientific[32];
    std::snprintf(scientific, sizeof scientific, "%.6e", static_cast<double>(std::fabs(value)));
    std::string digits = std::string(1, scientific[0]) + std::string(scientific + 2, 6);
    const int exponent = std::atoi(scientific + 9);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // The digits stand for d.ddd... times 10^exponent.
    std::string text;
    const int pointAt = exponent + 1;
    if (pointAt <= 0)
        text = "0." + std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
    else if (pointAt >= static_cast<int>(digits.size()))
        text = digits + std::string(static_cast<std::size_t>(pointAt) - digits.size(), '0');
    else
        text = digits.substr(0, static_cast<std::size_t>(pointAt)) + "." +
               digits.substr(static_cast<std::size_t>(pointAt));
    decimal.text_ = (value < 0 ? "-" : "") + text;
    return decimal;
}

void AdmostAnalytics::TrackIapAndroid(const std::string& receipt, const Decimal& localPrice,
                                      const std::string& currency,
                                      const std::vector<std::string>& tags) {
    admost_analytics::State().purchases.push_back({receipt, localPrice, currency, tags});
}

void AdmostAnalytics::TrackAdmobMediationRevenue(AdFormat format, double revenue,
                                                 const std::string& placementId,
                                                 const std::string& adUnitId) {
    admost_analytics::State().revenues.push_back({format, revenue, placementId, adUnitId});
}

const std::vector<AdmostAnalytics::Purchase>& AdmostAnalytics::Purchases() {
    return admost_analytics::State().purchases;
}

const std::vector<AdmostAnalytics::AdmobRevenue>& AdmostAnalytics::AdmobRevenues() {
    return admost_analytics::State().revenues;
}

void AdmostAnalytics::Reset() {
    admost_analytics::State() = admost_analytics::AnalyticsState{};
}

} // namespace sdk
