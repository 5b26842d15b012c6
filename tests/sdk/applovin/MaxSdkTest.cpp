/*
 * Drives the simulated ad SDK through loading, showing and expiry, and compares the recorded
 * callbacks and call log with what each scenario should give. A test sets its scenario, subscribes
 * through Watch if it needs the callbacks, issues calls and moves engine time on with RunFor.
 * Watch appends to one list that is never cleared within a test, so later expectations repeat the
 * earlier entries. The SDK and scenario state is static, which is why the fixture resets it.
 */
#include "sdk/applovin/MaxSdk.h"

#include "sdk/Scenario.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>

#include <thread>
#include <vector>

namespace sdk::testing_max_sdk {

using ::testing::ElementsAre;

class MaxSdkTest : public testing_support::EngineTest {
protected:
    MaxSdkTest() { MaxSdk::Reset(); }
    ~MaxSdkTest() override {
        MaxSdk::Reset();
        Scenario::Reset();
    }

    /// Records each callback of `callbacks` as "event unit" with the thread it came on.
    void Watch(MaxFullScreenCallbacks& callbacks) {
        // The inner lambda ends in a generic parameter pack, so one recorder fits events whose
        // arguments after the unit differ in number and type.
        const auto note = [this](const char* event) {
            return [this, event](const std::string& unit, const auto&...) {
                events.push_back(std::string(event) + " " + unit);
                threads.push_back(std::this_thread::get_id());
            };
        };
        callbacks.OnAdLoadedEvent += note("loaded");
        // A load failure has its own handler because the error code goes into the line. It records
        // no thread.
        callbacks.OnAdLoadFailedEvent += [this](const std::string& unit, const MaxErrorInfo& e) {
            events.push_back("load failed " + unit + " " + std::to_string(e.Code));
        };
        callbacks.OnAdDisplayedEvent += note("displayed");
        callbacks.OnAdHiddenEvent += note("hidden");
        callbacks.OnAdDisplayFailedEvent += note("display failed");
        callbacks.OnAdRevenuePaidEvent += note("revenue");
        callbacks.OnAdReceivedRewardEvent += note("reward");
    }

    std::vector<std::string> events;
    std::vector<std::thread::id> threads;
};

TEST_F(MaxSdkTest, ALoadedInterstitialShowsOnceAndAnswersOnTheSdkThread) {
    Scenario::Set({{"applovin", {{"loadSeconds", 2}}}});
    Watch(MaxSdk::InterstitialCallbacks());
    MaxSdk::LoadInterstitial("inter");
    // 1.5 s falls short of the 2 s load; the next second brings the total to 2.5 s and the ad
    // arrives.
    RunFor(1.5f);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(MaxSdk::IsInterstitialReady("inter"));
    RunFor(1.f);
    EXPECT_THAT(events, ElementsAre("loaded inter"));
    EXPECT_TRUE(MaxSdk::IsInterstitialReady("inter"));
    EXPECT_FALSE(MaxSdk::IsRewardedAdReady("other"));

    MaxSdk::ShowInterstitial("inter", "level_end", "{}");
    // Readiness is gone as soon as the show is requested, before any time has run for the
    // callbacks.
    EXPECT_FALSE(MaxSdk::IsInterstitialReady("inter"));
    RunFor(0.1f);
    // The first show used up the ad and nothing reloads it, so this one ends in "display failed".
    MaxSdk::ShowInterstitial("inter", "again", "{}");
    RunFor(0.1f);
    EXPECT_THAT(events, ElementsAre("loaded inter", "displayed inter", "revenue inter",
                                    "hidden inter", "display failed inter"));
    for (const auto& thread : threads) EXPECT_NE(thread, std::this_thread::get_id());
    EXPECT_THAT(MaxSdk::Calls(), ElementsAre("LoadInterstitial(inter)",
                                             "ShowInterstitial(inter, level_end, {})",
                                             "ShowInterstitial(inter, again, {})"));
}

TEST_F(MaxSdkTest, NoFillUnitsFailWithCode204AndRewardedAdsRewardBeforeHiding) {
    Scenario::Set({{"applovin", {{"noFillUnits", {"empty"}}, {"loadSeconds", 0}}}});
    Watch(MaxSdk::RewardedCallbacks());
    MaxSdk::LoadRewardedAd("empty");
    MaxSdk::LoadRewardedAd("full");
    RunFor(0.1f);
    // The unit listed in noFillUnits fails with 204, while the other loads under the same
    // scenario.
    EXPECT_THAT(events, ElementsAre("load failed empty 204", "loaded full"));
    MaxSdk::ShowRewardedAd("full", "revive", "{}");
    RunFor(0.1f);
    EXPECT_THAT(events, ElementsAre("load failed empty 204", "loaded full", "displayed full",
                                    "revenue full", "reward full", "hidden full"));
}

TEST_F(MaxSdkTest, ExtraParametersAreKeptPerUnitAndExpiryClearsReadiness) {
    Scenario::Set({{"applovin", {{"loadSeconds", 0}}}});
    MaxSdk::SetInterstitialLocalExtraParameter("inter", "amazon_ad_response", "bid");
    MaxSdk::SetRewardedAdLocalExtraParameter("rewarded", "amazon_ad_error", "none");
    EXPECT_EQ(MaxSdk::LocalExtraParameters("inter").at("amazon_ad_response"), "bid");
    EXPECT_EQ(MaxSdk::LocalExtraParameters("rewarded").at("amazon_ad_error"), "none");
    MaxSdk::LoadInterstitial("inter");
    RunFor(0.1f);
    ASSERT_TRUE(MaxSdk::IsInterstitialReady("inter"));
    // Readiness can end without a show, so a caller can't rely on an earlier "loaded" event.
    MaxSdk::Expire("inter");
    EXPECT_FALSE(MaxSdk::IsInterstitialReady("inter"));
}

} // namespace sdk::testing_max_sdk
