#pragma once

#include "engine/text/DateTime.h"
#include "sdk/Scenario.h"
#include "sdk/adjust/AdjustDeviceId.h"
#include "sdk/applovin/Amazon.h"
#include "sdk/applovin/AmazonAdRequest.h"
#include "sdk/applovin/MaxSdk.h"
#include "services/ads/applovin/ApplovinServiceAccess.h"
#include "tests/services/ads/AdsFixture.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace services::testing_ads {

/// The ad-module test with the AppLovin logger on, AppLovin settings the test writes over a set
/// of unit ids, and fresh MAX and Amazon simulations (loads take 1 s, bids 0.5 s).
class ApplovinTest : public AdsTest {
protected:
    ApplovinTest() {
        ResetSdks();
        WriteResource("Config/LoggerConfig",
                      {{"Loggers",
                        {{{"Name", Kestrow::kLoggerName}, {"Level", 0}},
                         {{"Name", ApplovinServiceAccess::kLoggerName}, {"Level", 0}}}}});
        WriteApplovinConfig();
        sdk::Scenario::Set({{"applovin", {{"loadSeconds", 1}, {"noFillUnits", {"empty"}}}},
                            {"amazon", {{"bidSeconds", 0.5}}}});
    }
    ~ApplovinTest() override {
        ResetSdks();
        sdk::Scenario::Reset();
        engine::DateTime::SetClockOffset({});
    }

    void ResetSdks() {
        seenCalls_ = 0;
        sdk::AdjustDeviceId::Reset();
        sdk::MaxSdk::Reset();
        sdk::AmazonAdRequest::Reset();
        sdk::Amazon::Reset();
    }

    /// Writes "Config/ApplovinMediationServiceConfig": `changes` over a key and unit ids without
    /// fast units or Amazon ids.
    void WriteApplovinConfig(const nlohmann::json& changes = nlohmann::json::object()) {
        nlohmann::json config = {{"_maxSdkKey", "key"},
                                 {"_androidBannerAdUnitID", "banner"},
                                 {"_androidInterstitialAdUnitID", "inter"},
                                 {"_androidRewardedVideoAdUnitID", "rewarded"},
                                 {"_androidAppOpenAdUnitID", "appopen"},
                                 {"_androidMrecAdUnitID", "mrec"},
                                 {"AmazonAdapterEnabled", false}};
        config.update(changes);
        WriteResource("Config/ApplovinMediationServiceConfig", config);
    }

    /// A fresh framework (settings are cached once read) with new AppLovin settings.
    void ReplaceApplovinConfig(const nlohmann::json& changes) {
        RemoveResource("Config/ApplovinMediationServiceConfig");
        ResetFramework();
        WriteApplovinConfig(changes);
    }

    /// The MAX calls since the last take.
    std::vector<std::string> TakeCalls() {
        const auto calls = sdk::MaxSdk::Calls();
        std::vector<std::string> fresh(calls.begin() + static_cast<long>(seenCalls_), calls.end());
        seenCalls_ = calls.size();
        return fresh;
    }

    std::vector<std::string> ApplovinLines() { return TakeLines(ApplovinServiceAccess::kLoggerName); }

    /// Moves the wall clock the AppLovin switches measure with.
    void AdvanceWallClock(double seconds) {
        wallClock_ = wallClock_ + engine::TimeSpan::FromSeconds(seconds);
        engine::DateTime::SetClockOffset(wallClock_);
    }

private:
    std::size_t seenCalls_ = 0;
    engine::TimeSpan wallClock_;
};

} // namespace services::testing_ads
