/*
 * Joins the recording fake to the Adjust interface, so a test answers the start and reads `sent`
 * as with any other fake while the Adjust-only calls are accepted and dropped. The
 * using-declarations take the four common methods from `FakeAnalyticsService`.
 */
#pragma once

#include "services/analytics/IAdjustAnalyticsService.h"
#include "tests/services/analytics/AnalyticsFixture.h"

#include <memory>
#include <optional>
#include <string>

namespace services::testing_analytics {

/// An Adjust service that records the custom events it was sent; everything else does nothing.
class FakeAdjustAnalyticsService : public FakeAnalyticsService, public IAdjustAnalyticsService {
public:
    using FakeAnalyticsService::Initialize;
    using FakeAnalyticsService::Ready;
    using FakeAnalyticsService::SendCustom;
    using FakeAnalyticsService::WhenReady;

    void SendAdRevenue(double, const std::string&, const std::string&, const std::string&,
                       const std::string&, const std::string&) override {}
    void SendECPMEvent(const std::string&, double, const std::string&) override {}
    void SendInAppPurchaseRevenueEvent(const std::string&, double, const std::string&) override {}
    void SendInAppPurchaseRevenueEvent(const std::string&, const std::string&, const std::string&,
                                       const std::string&, double, const std::string&,
                                       const std::optional<engine::DateTime>&) override {}
    void UpdateConversion(const ConversionValue&) override {}
    // Gives back an empty task, and the callback passed to the next method is dropped, so this
    // fake never delivers an attribution by either way.
    engine::Task<std::shared_ptr<const IAttributionInfo>> GetAttribution() override { return {}; }
    void SetAttributionChangeCallback(AttributionChangedDelegate) override {}
};

} // namespace services::testing_analytics
