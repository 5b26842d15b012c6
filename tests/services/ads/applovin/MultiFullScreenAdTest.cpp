/*
 * Tests the ads that run several MAX units as one: which unit loads first, when the others follow,
 * which one is shown and how unit events are passed on. Initialising asks for the first unit
 * alone, and the rest follow when it has loaded or its time-out ends. A show picks the unit with
 * the best score, with a penalty for staying on one unit too long. Simulated time moves loads
 * forward, and a separate wall clock drives the switch between units.
 */
#include "services/ads/applovin/multi/MultiInterstitialAd.h"
#include "services/ads/applovin/multi/MultiRewardedVideoAd.h"

#include "tests/services/ads/applovin/ApplovinFixture.h"

#include <gmock/gmock.h>

namespace services::testing_ads {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class MultiFullScreenAdTest : public ApplovinTest {
protected:
    /// Loads of MAX interstitial units since the last take.
    std::vector<std::string> TakeLoads() {
        // Reading empties the whole record, so calls of other kinds, such as shows, are dropped
        // here as well.
        std::vector<std::string> loads;
        for (const auto& call : TakeCalls())
            if (call.rfind("LoadInterstitial(", 0) == 0) loads.push_back(call);
        return loads;
    }
    // The scenario is written as a whole, so the load time is given again along with the revenue.
    void SetRevenue(double revenue) {
        sdk::Scenario::Set({{"applovin", {{"loadSeconds", 1}, {"revenue", revenue}}}});
    }
};

TEST_F(MultiFullScreenAdTest, TheFirstUnitLoadsAloneThenEveryUnitOnce) {
    MultiInterstitialAd ad({" fast ", "inter"});
    std::vector<std::string> events;
    // Takes the recorded loads inside the handler: a count of 0 shows that the event is passed on
    // before the second unit is asked to load.
    ad.Loaded.Subscribe([&] {
        events.push_back("Loaded");
        events.push_back("loads so far " + std::to_string(TakeLoads().size()));
    });
    ad.Initialize();
    EXPECT_THAT(TakeLoads(), ElementsAre("LoadInterstitial(fast)"));
    RunFor(1.1f);
    EXPECT_THAT(events, ElementsAre("Loaded", "loads so far 0")) << "forwarded before continuing";
    EXPECT_THAT(TakeLoads(), ElementsAre("LoadInterstitial(inter)"));
    // Runs far beyond the first load. Once that load has moved the group on, a late time-out must
    // not do so again.
    RunFor(12.f);
    EXPECT_THAT(TakeLoads(), IsEmpty()) << "the time-out no longer continues";
    const auto lines = ApplovinLines();
    EXPECT_THAT(lines, Contains("O|[MULTIINTERAD] Load request to fast as first ad!"));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "O|[MULTIINTERAD] Continue after first ad..."), 1);
    // A repeated `Initialize` logs a line and changes nothing, so unit events are not subscribed
    // to twice.
    ad.Initialize();
    EXPECT_THAT(ApplovinLines(),
                ElementsAre("O|[MULTIINTERAD] Attempt to initialize already initialized ad instance"));
}

// A value of 0 means no time-out: the second unit then waits until the first has loaded or until
// someone outside calls `Load`.
TEST_F(MultiFullScreenAdTest, TheFirstLoadTimesOutOrWaitsForGoodWithoutATimeout) {
    struct Row {
        const char* name;
        float timeout;
        bool mainLoads;
    };
    for (const Row& row : {Row{"ten seconds", 10, true}, Row{"no time-out", 0, false}}) {
        SCOPED_TRACE(row.name);
        ResetSdks();
        // A load of 100 seconds outlasts the 49.5 seconds run per row, so the time-out is the one
        // thing that can bring in the second unit.
        sdk::Scenario::Set({{"applovin", {{"loadSeconds", 100}}}});
        ReplaceApplovinConfig({{"_androidFirstInterstitialTimeout", row.timeout}});
        {
            MultiInterstitialAd ad({"fast", "inter"});
            ad.Initialize();
            // Half a second short of the ten-second time-out, so just the first unit may have been
            // asked.
            RunFor(9.5f);
            EXPECT_THAT(TakeLoads(), ElementsAre("LoadInterstitial(fast)"));
            RunFor(40.f);
            EXPECT_EQ(TakeLoads().size(), row.mainLoads ? 1u : 0u);
            // Units already loading ignore the request. With the time-out both are loading and
            // nothing is sent; without it, just "inter" is still idle and gets its load.
            ad.Load();
            const std::vector<std::string> outside =
                row.mainLoads ? std::vector<std::string>{}
                              : std::vector<std::string>{"LoadInterstitial(inter)"};
            EXPECT_EQ(TakeLoads(), outside) << "an outside load asks every unit";
        }
    }
    EXPECT_THAT(ApplovinLines(), Contains("O|[MULTIINTERAD] First interstitial timeout. Continue..."));
}

TEST_F(MultiFullScreenAdTest, ShowsTheBestScoreAndSwitchesAwayAfterTheInterval) {
    MultiInterstitialAd ad({"fast", "inter"});
    SetRevenue(0.004);
    ad.Initialize();
    RunFor(1.1f);
    // Lowered after the first unit has loaded at 0.004 and before the second one finishes, so that
    // "fast" holds the better score.
    SetRevenue(0.002);
    RunFor(1.1f);
    ASSERT_TRUE(ad.Units()[1]->IsLoaded());
    std::vector<std::string> shown;
    ad.Shown.Subscribe([&](const AdDTO& data) { shown.push_back(data.Id); });
    TakeCalls();

    ad.Show(std::string("a"));
    RunFor(0.1f);
    EXPECT_THAT(TakeCalls(), Contains("ShowInterstitial(fast, a, " + ad.Units()[0]->CustomData() + ")"));
    // Loads the unit that was just shown again, so the next choice is decided by score and not by
    // "fast" being empty.
    ad.Load();
    RunFor(1.1f);
    // Moves the wall clock beyond the switch interval. The unit shown last is now penalised, so
    // "inter" wins the show.
    AdvanceWallClock(61);
    ad.Show(std::string("b"));
    RunFor(0.1f);
    EXPECT_THAT(TakeCalls(), Contains(::testing::StartsWith("ShowInterstitial(inter, b")))
        << "the fast unit's penalty applies";
    EXPECT_THAT(ApplovinLines(), Contains("O|[MULTIINTERAD] Current interstitial switched to \"inter\""));
    ad.Load();
    RunFor(1.1f);
    // The clock has not been moved since the switch, so "inter" carries no penalty yet. "fast" has
    // lost its own by being replaced and is chosen again.
    ad.Show(std::string("c"));
    RunFor(0.1f);
    EXPECT_THAT(TakeCalls(), Contains(::testing::StartsWith("ShowInterstitial(fast, c")))
        << "the replaced unit is scored by its revenue again";
    EXPECT_THAT(shown, ElementsAre("fast", "inter", "fast"));
}

TEST_F(MultiFullScreenAdTest, EqualScoresGoToTheFastUnitEvenWhenItIsNotLoaded) {
    MultiInterstitialAd ad({"fast", "inter"});
    ad.Initialize();
    // The units load one after the other at one second each, so both are ready by 2.5 seconds.
    RunFor(2.5f);
    ad.Show(std::string("x"));
    RunFor(0.1f);
    ASSERT_FALSE(ad.Units()[0]->IsLoaded());
    ASSERT_TRUE(ad.Units()[1]->IsLoaded());
    auto failed = Count(ad.FailedToShow);
    // The tie is settled by order and not by readiness: "fast" has been used up and "inter" is
    // ready, yet the show goes to "fast" and fails there.
    ad.Show(std::string("y"));
    RunFor(0.1f);
    EXPECT_THAT(TakeCalls(), Contains(::testing::StartsWith("ShowInterstitial(fast, y")));
    EXPECT_EQ(*failed, 1) << "the unit's display failure is forwarded";
}

TEST_F(MultiFullScreenAdTest, ClosedReloadsEveryUnitBeforeItIsRaised) {
    MultiRewardedVideoAd ad({"fast", "rewarded"});
    ad.Initialize();
    RunFor(2.5f);
    std::vector<std::string> seen;
    // Collects the loads seen at the moment of the event. "rewarded" is still loaded from before,
    // so "fast" is the one unit asked for again.
    ad.Closed.Subscribe([&](bool watched) {
        seen.push_back(std::string("closed ") + (watched ? "1" : "0"));
        for (const auto& call : TakeCalls())
            if (call.rfind("LoadRewardedAd(", 0) == 0) seen.push_back(call);
    });
    ad.Show();
    // Clears the show call and anything earlier, leaving the handler to see the reload alone.
    TakeCalls();
    RunFor(0.1f);
    EXPECT_THAT(seen, ElementsAre("closed 1", "LoadRewardedAd(fast)")) << "loads made before the raise";
    // The group answers with the type of its current unit, not with its own name.
    EXPECT_EQ(ad.ToString(), "UnitRewardedVideoAd");
}

TEST_F(MultiFullScreenAdTest, LoadsAskedWhileBlockedRunOncePerUnit) {
    WriteApplovinConfig({{"_androidFirstInterstitialTimeout", 0}});
    sdk::Scenario::Set({{"applovin", {{"loadSeconds", 100}}}});
    MultiInterstitialAd ad({"fast", "inter"});
    // Blocked without a call to `Initialize`, so the loads seen below come from the unblock and
    // not from the first-unit start.
    ad.BlockLoad();
    ad.Load();
    ad.Load();
    EXPECT_THAT(TakeLoads(), IsEmpty());
    ad.UnblockLoad();
    EXPECT_THAT(TakeLoads(), ElementsAre("LoadInterstitial(fast)", "LoadInterstitial(inter)"));
    const auto lines = ApplovinLines();
    EXPECT_THAT(lines, Contains("O|[MULTIINTERAD] Load was requested while blocked, loading now..."));
}

// An empty group must stay harmless: initialising and showing make no SDK call, and the getters
// answer false or null because there is no unit to ask.
TEST_F(MultiFullScreenAdTest, WithoutUnitsNothingLoadsOrShows) {
    MultiInterstitialAd ad({});
    ad.Initialize();
    ad.Show();
    EXPECT_FALSE(ad.Enabled());
    EXPECT_EQ(ad.Data(), nullptr);
    EXPECT_THAT(sdk::MaxSdk::Calls(), IsEmpty());
    EXPECT_THAT(ApplovinLines(), Contains("O|[MULTIINTERAD] Empty selection, skip"));
}

} // namespace services::testing_ads
