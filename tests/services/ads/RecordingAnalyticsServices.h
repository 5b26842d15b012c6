/*
 * Turns analytics calls into lines of text, so an ads test can compare what was sent, and in which
 * order, with plain strings. Describe builds the text, and each recording service appends it to
 * its own public events list. The two lists are separate, so the order between a Firebase call and
 * an Adjust call is not kept. Purchase, conversion and attribution calls on the Adjust side leave
 * no line.
 */
#pragma once

#include "services/analytics/IAdjustAnalyticsService.h"
#include "tests/services/analytics/FakeFirebaseAnalyticsService.h"

#include <string>
#include <vector>

namespace services::testing_ads {

/// "name" or "name{key=value,...}" in the parameters' order.
inline std::string Describe(const std::string& name,
                            const std::optional<AnalyticsParameters>& parameters) {
    // Absent and empty parameters read differently: the name load gives "load" without a set and
    // "load{}" with an empty one.
    if (!parameters) return name;
    std::string text = name + "{";
    bool first = true;
    for (const auto& [key, value] : *parameters) {
        // The comma goes before each pair but the first, so unit=x and format=y under the name
        // load give "load{unit=x,format=y}".
        text += (first ? "" : ",") + key + "=" + value.Text();
        first = false;
    }
    return text + "}";
}

/// A Firebase service that records its custom events and ad impressions.
class RecordingFirebase : public testing_analytics::FakeFirebaseAnalyticsService {
public:
    std::vector<std::string> events;

    void SendCustom(const std::string& eventName,
                    const std::optional<AnalyticsParameters>& parameters) override {
        events.push_back(Describe(eventName, parameters));
    }
    void SendAdImpression(double revenue, const std::string& networkName,
                          const std::string& adUnitId, const std::string& adFormat,
                          const std::string& sdkSource, const std::string& currency,
                          const Extras& extras) override {
        // The extras follow as a second group in braces, because Describe gets an empty name for
        // them. When they are absent it returns an empty text and the line ends after the
        // currency.
        events.push_back(Describe("impression", AnalyticsParameters{{"revenue", revenue},
                                                                    {"network", networkName},
                                                                    {"unit", adUnitId},
                                                                    {"format", adFormat},
                                                                    {"sdk", sdkSource},
                                                                    {"currency", currency}}) +
                         Describe("", extras));
    }
};

/// An Adjust service that records its eCPM, revenue and custom events.
class RecordingAdjust : public testing_analytics::FakeAnalyticsService,
                        public IAdjustAnalyticsService {
public:
    using FakeAnalyticsService::Initialize;
    using FakeAnalyticsService::Ready;
    using FakeAnalyticsService::WhenReady;

    std::vector<std::string> events;

    void SendCustom(const std::string& eventName,
                    const std::optional<AnalyticsParameters>& parameters) override {
        events.push_back(Describe(eventName, parameters));
    }
    void SendAdRevenue(double revenue, const std::string& networkName, const std::string& adUnitId,
                       const std::string& placement, const std::string& sdkSource,
                       const std::string& currency) override {
        events.push_back(Describe("revenue", AnalyticsParameters{{"revenue", revenue},
                                                                 {"network", networkName},
                                                                 {"unit", adUnitId},
                                                                 {"placement", placement},
                                                                 {"sdk", sdkSource},
                                                                 {"currency", currency}}));
    }
    void SendECPMEvent(const std::string& eventName, double ecpm,
                       const std::string& currency) override {
        // The prefix keeps an eCPM event apart from a custom event of the same name, since both go
        // into one list.
        events.push_back(Describe("ecpm:" + eventName,
                                  AnalyticsParameters{{"value", ecpm}, {"currency", currency}}));
    }
    // Purchases are accepted and dropped, so a test cannot tell from events whether one was
    // reported.
    void SendInAppPurchaseRevenueEvent(const std::string&, double, const std::string&) override {}
    void SendInAppPurchaseRevenueEvent(const std::string&, const std::string&, const std::string&,
                                       const std::string&, double, const std::string&,
                                       const std::optional<engine::DateTime>&) override {}
    void UpdateConversion(const ConversionValue&) override {}
    engine::Task<std::shared_ptr<const IAttributionInfo>> GetAttribution() override {
        // The task is already complete and holds a null pointer, so code that awaits it goes on at
        // once and has to cope with having no attribution.
        return engine::CompletedTask(std::shared_ptr<const IAttributionInfo>());
    }
    void SetAttributionChangeCallback(AttributionChangedDelegate) override {}
};

} // namespace services::testing_ads
