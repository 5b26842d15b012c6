/*
 * Checks which ad serves a request for a rewarded video: the rewarded video itself or an
 * interstitial shown in its place. Tests set up configuration, start the module, let both ads load
 * and then report an eCPM for each through the simulated service. A request is summed up as one
 * string, the serving ad followed by the callbacks that ran. The serving ad is inferred from the
 * Firebase events, where an interstitial used this way leaves a repurpose event.
 */
#include "services/ads/KestrowFullscreenAdWrapper.h"
#include "tests/services/ads/AdsFixture.h"

#include <gmock/gmock.h>

namespace services::testing_ads {

using testing::ElementsAre;

/// Requests for a rewarded video, served by the simulated interstitial or rewarded video.
class KestrowFullscreenAdWrapperTest : public AdsTest {
protected:
    // Runs the base setup first and writes the configuration afterwards, still ahead of the start
    // that each test makes itself.
    void SetUp() override {
        AdsTest::SetUp();
        WriteKestrowConfig({{"AutoLoadInterstitialAfterInit", true},
                            {"AutoLoadRewardedVideoAfterInit", true}});
    }
    /// The service reports a loaded ad with this eCPM (cents).
    static void Obtained(IAdFullScreen& serviceAd, double ecpmCents) {
        AdDTO ad;
        // Turns cents per thousand impressions into dollars for one: 500 cents are 5 dollars per
        // thousand, and 500 / 100000 gives 0.005.
        ad.SetEcpm(ecpmCents / 100000);
        serviceAd.AdDataObtained.Raise(ad);
    }
    /// Serves one request; answers which ad served it and which callback ran.
    std::string Request() {
        std::string outcome;
        const auto repurposed = Repurposed();
        // The callbacks append, so a callback that ran twice would read "failfail" and a request
        // without an answer leaves the part after the colon blank.
        KestrowFullscreenAdWrapper::ShowFullscreenAd([&] { outcome += "success"; },
                                                     [&] { outcome += "fail"; });
        // Judged before frames run, so the repurpose event has to be sent within the call. Without
        // one the answer is "rewarded:", even if no ad was shown.
        const std::string servedBy = Repurposed() > repurposed ? "interstitial:" : "rewarded:";
        RunFor(3.1f);
        return servedBy + outcome;
    }
    std::size_t Repurposed() const {
        return std::count_if(firebase->events.begin(), firebase->events.end(),
                             [](const std::string& e) { return e.rfind("ad_format_repurpose", 0) == 0; });
    }
};

TEST_F(KestrowFullscreenAdWrapperTest, DisabledOrBeforeTheStartRequestsGoToTheRewardedVideo) {
    struct Row {
        const char* name;
        bool enabled;
        bool started;
        const char* outcome;
    };
    for (const Row& row : {Row{"disabled", false, true, "rewarded:success"},
                           Row{"before the start", true, false, "rewarded:"}}) {
        SCOPED_TRACE(row.name);
        ResetFramework();
        WriteKestrowConfig({{"AutoLoadInterstitialAfterInit", true},
                            {"AutoLoadRewardedVideoAfterInit", true},
                            {"FullscreenAdWrapperEnabled", row.enabled}});
        if (row.started) Start();
        RunFor(3.1f);
        if (row.started) Obtained(*Dummy().Interstitial(), 500);
        const auto lines = TakeLines(KestrowFullscreenAdWrapper::kLoggerName);
        // The notice belongs to startup, so it is expected once in the started row and not at all
        // in the other.
        EXPECT_EQ(std::count(lines.begin(), lines.end(),
                             "O|Not initializing KestrowFullscreenAdWrapper because it is disabled "
                             "in the config. Requests will fallback to rewarded video..."),
                  row.started ? 1 : 0);
        EXPECT_EQ(Request(), row.outcome) << "the rewarded video only answers once started";
        // The earlier lines were taken out above, so the exact match proves that the request
        // logged this one error and nothing else.
        EXPECT_THAT(TakeLines(KestrowFullscreenAdWrapper::kLoggerName),
                    ElementsAre("E|Attempted to use ApplovinFullscreenAd ad when not initialized. "
                                "Falling back to rewarded video."));
        EXPECT_EQ(Repurposed(), 0u);
    }
}

TEST_F(KestrowFullscreenAdWrapperTest, WithNothingKnownTheRewardedVideoServes) {
    Start();
    RunFor(3.1f);
    EXPECT_EQ(Request(), "rewarded:success");
}

// With 500 against 300 cents the interstitial wins on price, but after two in a row the third
// request goes to the rewarded video. That breaks the run, and the fourth is an interstitial
// again.
TEST_F(KestrowFullscreenAdWrapperTest, AtMostTwoInterstitialsInARowServeWhileTheyPayMore) {
    Start();
    RunFor(3.1f);
    Obtained(*Dummy().Interstitial(), 500);
    Obtained(*Dummy().RewardedVideo(), 300);
    // Elements in braces are evaluated from left to right, so the four requests run in the order
    // in which they are listed.
    EXPECT_THAT((std::vector<std::string>{Request(), Request(), Request(), Request()}),
                ElementsAre("interstitial:success", "interstitial:success", "rewarded:success",
                            "interstitial:success"));
    EXPECT_EQ(Repurposed(), 3u);
    EXPECT_THAT(firebase->events.back(), testing::HasSubstr("request_format=rewarded_video,"
                                                            "displayed_format=interstitial"));
}

// The interstitial has to pay strictly more; 400 against 400 is not enough.
TEST_F(KestrowFullscreenAdWrapperTest, ATieGoesToTheRewardedVideo) {
    Start();
    RunFor(3.1f);
    Obtained(*Dummy().Interstitial(), 400);
    Obtained(*Dummy().RewardedVideo(), 400);
    EXPECT_EQ(Request(), "rewarded:success");
}

TEST_F(KestrowFullscreenAdWrapperTest, WithoutARewardedVideoTheInterstitialServes) {
    WriteDummyConfig({{"LoadRewardedVideoSuccessfully", false}});
    Start();
    RunFor(3.1f);
    // Even a much higher eCPM doesn't help an ad that failed to load.
    Obtained(*Dummy().RewardedVideo(), 900);
    EXPECT_EQ(Request(), "interstitial:success");
}

// Owning the item blocks the interstitial after it has been chosen, so the repurpose event is
// still counted. A second failure callback would change the string.
TEST_F(KestrowFullscreenAdWrapperTest, ARefusedInterstitialFailsTheRequestOnce) {
    framework::Holdra::Instance().Initialize();
    framework::Holdra::AddItem("noads");
    WriteDummyConfig({{"LoadRewardedVideoSuccessfully", false}});
    Start();
    RunFor(3.1f);
    EXPECT_EQ(Request(), "interstitial:fail");
}

TEST_F(KestrowFullscreenAdWrapperTest, AnInterstitialThatFailsToShowFailsTheRequest) {
    WriteDummyConfig({{"LoadRewardedVideoSuccessfully", false},
                      {"ShowInterstitialSuccessfully", false}});
    Start();
    RunFor(3.1f);
    EXPECT_EQ(Request(), "interstitial:fail");
}

} // namespace services::testing_ads
