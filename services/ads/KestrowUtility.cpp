/*
 * Converts a paid impression into analytics events, and loaded ads, errors and actions into single
 * Firebase events. ProcessAndSendRevenueData drives the revenue path: it passes the same records
 * through a chain of steps that each look up the settings or services they need. Two pieces of
 * state outlive a call: the last impression per ad unit, kept here for the duplicate check, and
 * the cumulative revenue, kept by Kestrow. The cumulative step reads the old total before storing
 * the new one, because threshold crossings are found by comparing the two.
 */
#include "services/ads/KestrowUtility.h"

#include "framework/clock/DateTimeUtility.h"
#include "framework/core/StaticState.h"
#include "services/ads/Kestrow.h"
#include "services/analytics/Pellmor.h"
#include "services/analytics/PellmorUtility.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>

namespace services {

namespace kestrow_utility {

// Sent as the currency label with revenue amounts; no conversion takes place here.
constexpr const char* kCurrency = "USD";

/// Ad unit id to its last paid impression; in memory only.
std::map<std::string, KestrowUtility::RevenueDataContainer>& LastRevenues() {
    // The map is allocated once and not freed; the registered reset empties it in place, so the
    // returned reference stays valid.
    static auto* revenues = [] {
        auto* made = new std::map<std::string, KestrowUtility::RevenueDataContainer>();
        framework::StaticState::Register([made] { made->clear(); });
        return made;
    }();
    return *revenues;
}

const framework::ILog& Log() { return Kestrow::Instance().Logger(); }

// Returns a copy, with default settings when there is no config, so callers need no null check.
// Each call reads the config again and so picks up a replaced one.
KestrowConfig Settings() {
    auto config = Kestrow::Config();
    return config ? *config : KestrowConfig{};
}

// Looked up on each use instead of cached; the result can be null, so callers test it first.
std::shared_ptr<IAdjustAnalyticsService> Adjust() {
    return Pellmor::Service<IAdjustAnalyticsService>();
}
std::shared_ptr<IFirebaseAnalyticsService> Firebase() {
    return Pellmor::Service<IFirebaseAnalyticsService>();
}

/// Cents truncated toward zero; values beyond the 32-bit range are clamped to it.
std::int32_t TruncatedCents(double cents) {
    // std::clamp would let a NaN through, and converting NaN to an integer is undefined behaviour.
    if (std::isnan(cents)) return 0;
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    // Clamping comes before the cast because an out-of-range conversion is undefined too. For
    // example, 1234.9 gives 1234 and -0.7 gives 0.
    return static_cast<std::int32_t>(std::trunc(std::clamp(cents, kMin, kMax)));
}

// The unsigned char parameter matters: std::tolower is undefined for negative values other than
// EOF, which a plain char may hold for non-ASCII bytes.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// The parameters every ad event starts with.
AnalyticsParameters AdParameters(const AdDTO& ad) {
    // Built anew for each call, so callers can add their own entries with Set.
    return {{"ad_platform", ad.MediationSource},
            {"ad_source", ad.Source},
            {"ad_unit_name", ad.Id},
            {"ad_format", ad.Format},
            {"ad_tag", ad.Tag}};
}

} // namespace kestrow_utility

// The steps do not depend on each other's outcome: one that is switched off, or a duplicate found
// by the first, does not stop the rest.
void KestrowUtility::ProcessAndSendRevenueData(
    const AdDTO& ad, const AdRevenueDTO& revenue, const std::vector<int>& ecpmThresholds,
    const std::vector<int>& cumulativeRevenueThresholds,
    const std::vector<std::string>& customRevenueEvents) {
    ValidateRevenueData(ad, revenue);
    ProcessAndSendEcpmEvents(revenue, ecpmThresholds);
    SendRevenueDataToAdjust(ad, revenue);
    SendRevenueDataToFirebase(ad, revenue);
    ProcessAndSendCumulativeRevenueEvents(revenue, cumulativeRevenueThresholds);
    SendCustomRevenueDataToFirebase(ad, revenue, customRevenueEvents);
    ProcessAndSendImpressionCountEvents();
}

// Compares the impression with the previous one of the same ad unit, then takes its place. Only
// one impression per unit is remembered, so a repeat is noticed only when it directly follows its
// twin.
void KestrowUtility::ValidateRevenueData(const AdDTO& ad, const AdRevenueDTO& revenue) {
    try {
        RevenueDataContainer latest{ad, revenue, framework::DateTimeUtility::UtcNow()};
        auto& revenues = kestrow_utility::LastRevenues();
        if (auto stored = revenues.find(ad.Id); stored != revenues.end()) {
            const auto& last = stored->second;
            // Revenue is compared exactly, and the time between the two impressions plays no part
            // in the test; it is only reported.
            if (last.ad.Id == ad.Id && last.ad.Format == ad.Format &&
                last.ad.Source == ad.Source && last.revenue.Revenue() == revenue.Revenue()) {
                AdErrorDTO error;
                error.OpType = AdOpError::RevenueDuplicate;
                // The reason text joins the elapsed time and the revenue with a bar.
                error.Reason = (latest.TimeStamp - last.TimeStamp).ToString() + "|" +
                               framework::TextValue(revenue.Revenue()).Text();
                SendAdErrorData(ad, error);
            }
            // The old entry must go first, because emplace leaves an existing key untouched.
            // `last` refers into this entry and is invalid from here on.
            revenues.erase(stored);
        }
        // The key comes from the parameter, not from `latest`, so moving `latest` cannot disturb
        // it.
        revenues.emplace(ad.Id, std::move(latest));
    } catch (const std::exception& failure) {
        // The failure is logged and swallowed so that the remaining revenue steps still run.
        kestrow_utility::Log().Error(failure.what());
    }
}

// Sends events for the eCPM thresholds this impression reaches, from the highest down. With 2500
// cents, or 25 dollars, under the maximum, and thresholds 10, 20 and 50, it skips 50 and sends 20;
// it goes on to 10 only when CumulativeEcpmEvents is set.
void KestrowUtility::ProcessAndSendEcpmEvents(const AdRevenueDTO& revenue,
                                              const std::vector<int>& thresholds) {
    const auto& log = kestrow_utility::Log();
    log.DebugFormat("Revenue in dollars: {0}", {revenue.Revenue()});
    // Ecpm() is in cents, while the thresholds and the maximum are compared in dollars.
    const double ecpmInDollar = revenue.Ecpm() / 100;
    const auto settings = kestrow_utility::Settings();
    // An eCPM equal to the maximum is held back as well. Only the eCPM events are dropped; the
    // caller continues with its other steps.
    if (ecpmInDollar >= settings.MaxEcpmThreshold) {
        log.WarnFormat("ecpmInDollar ({0}) is higher than maxEcpmThreshold ({1}). Not sending "
                       "this event.",
                       {ecpmInDollar, settings.MaxEcpmThreshold});
        return;
    }
    // Sorting a copy leaves the caller's list alone and makes the configured order irrelevant. The
    // loop relies on descending order so that its first hit is the highest threshold reached.
    auto descending = thresholds;
    std::stable_sort(descending.begin(), descending.end(), std::greater<>());
    for (int threshold : descending) {
        const bool below = ecpmInDollar < threshold;
        log.DebugFormat("ecpmInDollar: {0} < ecpmEventThreshold: {1} = {2}",
                        {ecpmInDollar, threshold, below});
        if (below) {
            log.Debug("skipping this threshold...");
            continue;
        }
        // The event is named after the threshold, not after the measured eCPM.
        const auto name = PellmorUtility::GetECPMEventName(threshold);
        SendEcpmEventToAdjust(revenue, name);
        SendEcpmEventToFirebase(revenue, name);
        // Outside cumulative mode the highest threshold reached is the only one reported.
        if (!kestrow_utility::Settings().CumulativeEcpmEvents) break;
    }
}

void KestrowUtility::SendEcpmEventToAdjust(const AdRevenueDTO& revenue, const std::string& name) {
    if (!kestrow_utility::Settings().SendEcpmEventsToAdjust) {
        kestrow_utility::Log().Info("Sending ECPM events to Adjust is disabled.");
        return;
    }
    if (auto adjust = kestrow_utility::Adjust())
        adjust->SendECPMEvent(name, revenue.Revenue(), kestrow_utility::kCurrency);
    kestrow_utility::Log().DebugFormat("Sent ECPM Event to Adjust: {0}; {1}",
                                       {name, revenue.Revenue()});
}

void KestrowUtility::SendEcpmEventToFirebase(const AdRevenueDTO& revenue,
                                             const std::string& name) {
    if (!kestrow_utility::Settings().SendEcpmEventsToFirebase) {
        kestrow_utility::Log().Info("Sending ECPM events to Firebase is disabled.");
        return;
    }
    // "value" carries the revenue in dollars, whereas "ecpm" is whole cents as text, so 1234.9 is
    // sent as "1234".
    if (auto firebase = kestrow_utility::Firebase())
        firebase->SendCustom(
            name, AnalyticsParameters{
                      {"currency", kestrow_utility::kCurrency},
                      {"value", revenue.Revenue()},
                      {"ecpm", std::to_string(kestrow_utility::TruncatedCents(revenue.Ecpm()))},
                      {"ecpm_cumulative", revenue.Revenue()}});
    kestrow_utility::Log().DebugFormat("Sent ECPM Event to Firebase: {0}; {1} USD; ecpm = {2}",
                                       {name, revenue.Revenue(), revenue.Ecpm()});
}

// Tests a single threshold, inclusively, without the MaxEcpmThreshold check. The Adjust switch in
// the settings still applies, since the send goes through SendEcpmEventToAdjust.
void KestrowUtility::CheckAndSendEcpmAdjustEvent(const AdRevenueDTO& revenue,
                                                 int ecpmEventThreshold,
                                                 const std::string& eventName) {
    if (revenue.EcpmInDollar() >= ecpmEventThreshold) SendEcpmEventToAdjust(revenue, eventName);
}

// Same test as the Adjust variant, but subject to the Firebase switch.
void KestrowUtility::CheckAndSendEcpmFirebaseEvent(const AdRevenueDTO& revenue,
                                                   int ecpmEventThreshold,
                                                   const std::string& eventName) {
    if (revenue.EcpmInDollar() >= ecpmEventThreshold) SendEcpmEventToFirebase(revenue, eventName);
}

void KestrowUtility::SendRevenueDataToAdjust(const AdDTO& ad, const AdRevenueDTO& revenue) {
    if (!kestrow_utility::Settings().SendAdRevenueEventsToAdjust) {
        kestrow_utility::Log().Info("Sending ad revenue events to Adjust is disabled.");
        return;
    }
    // Adjust receives the ad's tag; the Firebase impression carries the format and network
    // placement instead.
    if (auto adjust = kestrow_utility::Adjust())
        adjust->SendAdRevenue(revenue.Revenue(), ad.Source, ad.Id, ad.Tag, ad.MediationSource,
                              kestrow_utility::kCurrency);
    kestrow_utility::Log().DebugFormat("Sent ad revenue event to Adjust: {0}; {1}; {2}; {3}; {4}",
                                       {revenue.Revenue(), ad.Source, ad.Id, ad.Tag,
                                        ad.MediationSource});
}

void KestrowUtility::SendRevenueDataToFirebase(const AdDTO& ad, const AdRevenueDTO& revenue) {
    if (!kestrow_utility::Settings().SendAdRevenueEventsToFirebase) {
        kestrow_utility::Log().Info("Sending ad revenue events to Firebase is disabled.");
        return;
    }
    if (auto firebase = kestrow_utility::Firebase())
        firebase->SendAdImpression(revenue.Revenue(), ad.Source, ad.Id, ad.Format,
                                   ad.MediationSource, kestrow_utility::kCurrency,
                                   AnalyticsParameters{{"ad_network_placement", ad.NetworkPlacement}});
    kestrow_utility::Log().DebugFormat(
        "Sent ad revenue event to Firebase: {0}; {1}; {2}; {3}; {4}",
        {revenue.Revenue(), ad.Source, ad.Id, ad.Format, ad.MediationSource});
}

// Adds the impression to the running total and reports each threshold that this addition crosses.
// From 0.48 plus 0.05 the total is 0.53, so a threshold of 50 cents fires; the next impression
// starts at 0.53 and does not fire it again. One large impression can cross several thresholds,
// reported in list order.
void KestrowUtility::ProcessAndSendCumulativeRevenueEvents(const AdRevenueDTO& revenue,
                                                           const std::vector<int>& thresholds) {
    const auto& log = kestrow_utility::Log();
    const double previous = Kestrow::CumulativeRevenue();
    const double total = previous + revenue.Revenue();
    // Stored before any event and regardless of the switches, so a threshold crossed while a
    // destination is disabled is not sent there later.
    Kestrow::SetCumulativeRevenue(total);
    log.DebugFormat("Cumulative Revenue in dollars is now: {0}", {total});
    for (int cents : thresholds) {
        // The floating-point divisor is needed: integer division would turn 50 cents into 0.
        const double dollars = cents / 100.0;
        // The lower bound is strict and the upper one inclusive, so landing exactly on a threshold
        // counts once, on arrival and not on the following impression.
        const bool crossed = previous < dollars && total >= dollars;
        log.DebugFormat("newCumulativeRevenue: {0} >= thresholdInDollars: {1} > "
                        "previousCumulativeRevenue: {2} = {3}",
                        {total, dollars, previous, crossed});
        if (!crossed) continue;
        log.DebugFormat("Sending the cumulative revenue events after passing threshold: {0} cents",
                        {cents});
        const auto name = PellmorUtility::GetCumulativeRevenueEventName(cents);
        if (!kestrow_utility::Settings().SendCumulativeRevenueEventsToFirebase) {
            log.Info("Sending Cumulative Revenue Events to Firebase is disabled.");
        } else {
            // The value sent is the new cumulative total, not this impression's revenue.
            if (auto firebase = kestrow_utility::Firebase())
                firebase->SendCustom(name, AnalyticsParameters{
                                               {"currency", kestrow_utility::kCurrency},
                                               {"value", total}});
            log.DebugFormat("Sent Cumulative Revenue Event to Firebase: {0}; {1} USD;",
                            {name, total});
        }
        if (!kestrow_utility::Settings().SendCumulativeRevenueEventsToAdjust) {
            log.Info("Sending Cumulative Revenue Events to Adjust is disabled.");
        } else {
            if (auto adjust = kestrow_utility::Adjust()) {
                // Adjust gets two events per crossing: one carrying the total as an amount, and a
                // count event without one.
                adjust->SendECPMEvent(name, total, kestrow_utility::kCurrency);
                adjust->SendCustom(PellmorUtility::GetCumulativeRevenueCountEventName(cents));
            }
            log.DebugFormat("Sent Cumulative Revenue Event to Adjust: {0}; {1}", {name, total});
        }
    }
}

void KestrowUtility::SendCustomRevenueDataToFirebase(const AdDTO& ad, const AdRevenueDTO& revenue,
                                                     const std::vector<std::string>& events) {
    auto firebase = kestrow_utility::Firebase();
    if (!firebase) return;
    // No settings switch guards these events; an empty list is what turns them off. Each name gets
    // the same parameters.
    for (const auto& eventName : events) {
        firebase->SendCustom(eventName, AnalyticsParameters{
                                            {"ad_platform", ad.MediationSource},
                                            {"ad_source", ad.Source},
                                            {"ad_unit_name", ad.Id},
                                            {"ad_format", ad.Format},
                                            {"value", revenue.Revenue()},
                                            {"currency", kestrow_utility::kCurrency},
                                            {"ad_tag", ad.Tag},
                                            {"ad_network_placement", ad.NetworkPlacement}});
    }
}

void KestrowUtility::ProcessAndSendImpressionCountEvents() {
    // Only interstitial and rewarded impressions count towards the total. The counters are read
    // here, not advanced.
    const int total = Kestrow::InterstitialImpressionCount() + Kestrow::RewardedImpressionCount();
    for (int threshold : kestrow_utility::Settings().AdImpressionCountEventThresholds) {
        // The match is exact: with thresholds 10 and 20, counts of 6 and 4 send the event for 10,
        // while a total of 11 sends nothing.
        if (threshold != total) continue;
        const auto name = PellmorUtility::GetAdImpressionCountEventName(total);
        if (auto firebase = kestrow_utility::Firebase()) firebase->SendCustom(name);
        if (auto adjust = kestrow_utility::Adjust()) adjust->SendCustom(name);
    }
}

void KestrowUtility::SendAdData(const AdDTO& ad) {
    if (auto firebase = kestrow_utility::Firebase()) {
        auto parameters = kestrow_utility::AdParameters(ad);
        parameters.Set("ad_loading_duration", ad.LoadingDuration());
        parameters.Set("ad_waterfall_latency", ad.WaterfallLatency);
        // The event name follows the ad's format in lower case, so "Banner" becomes
        // "banner_loaded".
        firebase->SendCustom(kestrow_utility::Lower(ad.Format) + "_loaded", parameters);
    }
    kestrow_utility::Log().Info("Sending ad data events to Firebase...");
}

// Also used by ValidateRevenueData to report duplicate impressions.
void KestrowUtility::SendAdErrorData(const AdDTO& ad, const AdErrorDTO& error) {
    auto firebase = kestrow_utility::Firebase();
    if (!firebase) return;
    auto parameters = kestrow_utility::AdParameters(ad);
    parameters.Set("ad_error_type", ToString(error.OpType));
    // The reason is optional; an absent one is sent as an empty string.
    parameters.Set("ad_error_reason", error.Reason.value_or(""));
    firebase->SendCustom("ad_error_data", parameters);
}

void KestrowUtility::SendAdAction(AdAction action, const AdDTO& ad) {
    if (auto firebase = kestrow_utility::Firebase())
        firebase->SendCustom("ad_" + LowerCaseName(action), kestrow_utility::AdParameters(ad));
}

} // namespace services
