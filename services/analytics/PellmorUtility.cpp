/*
 * Builds event names and looks up tokens from the analytics settings. The name builders join a
 * configured tag with a number or a product id; the lookups go the other way, from a finished name
 * to its entry in the events table. Both sides fetch the settings through one helper that falls
 * back to shared defaults, so no method here has to handle a missing asset.
 */
#include "services/analytics/PellmorUtility.h"

#include "framework/text/TextValue.h"
#include "services/analytics/Pellmor.h"

namespace services {

namespace pellmor_utility {

/// The settings, or defaults while no asset is there.
std::shared_ptr<const PellmorConfig> Settings() {
    // The config is asked for on each call, so settings that arrive later replace the defaults
    // from the next call on.
    if (auto config = Pellmor::Config()) return config;
    // Built on the first call that finds no config; later fallbacks share the same object.
    static const auto defaults = std::make_shared<const PellmorConfig>();
    return defaults;
}

// The format goes behind the colon of a single placeholder, so "000" becomes "{0:000}"; an empty
// format skips formatting and gives the number's plain text.
std::string Formatted(const framework::TextValue& number, const std::string& format) {
    if (format.empty()) return number.Text();
    return framework::TextValue::Format("{0:" + format + "}", {number});
}

std::string LevelName(const framework::TextValue& level, const std::string& eventType) {
    // Held in a local so that tag and format come from the same settings object.
    auto settings = Settings();
    return settings->DefaultLevelEventTag + Formatted(level, settings->DefaultLevelEventFormatter) +
           "_" + eventType;
}

} // namespace pellmor_utility

std::string PellmorUtility::Token(const std::string& eventName, bool forAdjust) {
    // Returns before the lookup, so an empty name causes no warning.
    if (eventName.empty()) return {};
    auto settings = pellmor_utility::Settings();
    auto it = settings->events.find(eventName);
    // An entry that is listed but null counts as missing and takes the warning path below.
    if (it != settings->events.end() && it->second)
        return forAdjust ? it->second->adjustToken() : it->second->token;
    Pellmor::Instance().Logger().Warn(
        "Event " + eventName + " not found in Pellmor.Config.events. Returning " + eventName + ".");
    return eventName;
}

std::string PellmorUtility::GetIapEventName(const std::string& productId) {
    // "com.game.noads" gives the tag plus "noads". An id without a dot is used whole, and one that
    // ends with a dot adds nothing to the tag.
    const auto dot = productId.rfind('.');
    return pellmor_utility::Settings()->DefaultIAPEventTag +
           (dot == std::string::npos ? productId : productId.substr(dot + 1));
}

std::string PellmorUtility::GetIapEventName(const std::string& productId,
                                            const std::string& failReason) {
    return GetIapEventName(productId) + "_" + failReason;
}

std::string PellmorUtility::GetLevelEventName(std::int32_t level, const std::string& eventType) {
    return pellmor_utility::LevelName(level, eventType);
}

std::string PellmorUtility::GetLevelEventName(std::uint32_t level, const std::string& eventType) {
    return pellmor_utility::LevelName(level, eventType);
}

std::string PellmorUtility::GetLevelEventName(std::int64_t level, const std::string& eventType) {
    return pellmor_utility::LevelName(level, eventType);
}

std::string PellmorUtility::GetLevelEventName(std::uint64_t level, const std::string& eventType) {
    return pellmor_utility::LevelName(level, eventType);
}

std::string PellmorUtility::GetECPMEventName(int ecpm) {
    auto settings = pellmor_utility::Settings();
    return settings->DefaultECPMEventTag +
           pellmor_utility::Formatted(ecpm, settings->DefaultECPMEventFormatter);
}

std::string PellmorUtility::GetCumulativeRevenueEventName(int revenueInCents) {
    auto settings = pellmor_utility::Settings();
    return settings->DefaultCumulativeRevenueEventTag +
           pellmor_utility::Formatted(revenueInCents,
                                      settings->DefaultCumulativeRevenueEventFormatter);
}

std::string PellmorUtility::GetCumulativeRevenueCountEventName(int revenueInCents) {
    auto settings = pellmor_utility::Settings();
    return settings->DefaultCumulativeRevenueCountEventTag +
           pellmor_utility::Formatted(revenueInCents,
                                      settings->DefaultCumulativeRevenueCountEventFormatter);
}

std::string PellmorUtility::GetAdImpressionCountEventName(int impressionCountThreshold) {
    // The threshold goes through no configurable format, unlike the numbers in the other names.
    return pellmor_utility::Settings()->DefaultAdImpressionEventTag +
           std::to_string(impressionCountThreshold);
}

bool PellmorUtility::TryGetConversionValue(const std::string& eventName,
                                           ConversionValue& conversionValue) {
    // Cleared first, so a false return never leaves the caller's earlier value in place.
    conversionValue = ConversionValue();
    if (eventName.empty()) return false;
    auto settings = pellmor_utility::Settings();
    auto it = settings->events.find(eventName);
    if (it == settings->events.end() || !it->second || !it->second->isConversionEvent) return false;
    conversionValue = it->second->ConversionValue;
    return true;
}

} // namespace services
