/*
 * Joins the recording fake to the Firebase interface: the start is answered and custom events are
 * recorded by `FakeAnalyticsService`, while user properties are collected here. A test can thus
 * check what another part of the code passes on to Firebase without starting an SDK.
 */
#pragma once

#include "services/analytics/IFirebaseAnalyticsService.h"
#include "tests/services/analytics/AnalyticsFixture.h"

#include <string>
#include <vector>

namespace services::testing_analytics {

/// A Firebase analytics service that records the user properties it was given; its sends do
/// nothing.
class FakeFirebaseAnalyticsService : public FakeAnalyticsService, public IFirebaseAnalyticsService {
public:
    using FakeAnalyticsService::Initialize;
    using FakeAnalyticsService::Ready;
    using FakeAnalyticsService::SendCustom;
    using FakeAnalyticsService::WhenReady;

    /// "<property>=<value>", in order.
    std::vector<std::string> userProperties;

    // The id is dropped and does not show up in `userProperties`.
    void SetUserId(const std::string&) override {}
    // Appends without looking for an earlier value, so a property set twice leaves two entries in
    // call order. Setting "trackerToken" to "t1" adds "trackerToken=t1".
    void SetUserProperty(const std::string& property, const std::string& value) override {
        userProperties.push_back(property + "=" + value);
    }
    // This and the other typed sends leave `sent` untouched; only `SendCustom` adds to it.
    void SendAppOpen(const Extras&) override {}
    void SendAdImpression(double, const std::string&, const std::string&, const std::string&,
                          const std::string&, const std::string&, const Extras&) override {}
    void SendCustomInAppPurchase(const std::string&, const std::string&, const std::string&, float,
                                 const Extras&) override {}
    void SendEarnVirtualCurrency(const std::string&, std::int64_t, const Extras&) override {}
    void SendEarnVirtualCurrency(const std::string&, double, const Extras&) override {}
    void SendLevelStart(const std::string&, const Extras&) override {}
    void SendLevelEnd(const std::string&, bool, const Extras&) override {}
    void SendLevelUp(std::int64_t, const Extras&) override {}
    void SendLevelUp(std::int64_t, const std::string&, const Extras&) override {}
    void SendScreenView(const std::string&, const std::string&, const Extras&) override {}
    void SendSpendVirtualCurrency(const std::string&, const std::string&, std::int64_t,
                                  const Extras&) override {}
    void SendSpendVirtualCurrency(const std::string&, const std::string&, double,
                                  const Extras&) override {}
    void SendTutorialBegin(const Extras&) override {}
    void SendTutorialEnd(const Extras&) override {}
};

} // namespace services::testing_analytics
