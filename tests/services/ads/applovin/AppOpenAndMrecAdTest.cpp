/*
 * Checks the app open and MREC ads against the simulated MAX SDK, by the calls they make and the
 * events they raise. A test creates an ad, calls Record to log its events as text, drives it with
 * Load, Show or Destroy, and lets simulated time pass with RunFor so the SDK can answer. Expected
 * lists are compared in order, so a changed sequence of events or calls fails a test even when the
 * end state is right.
 */
#include "services/ads/applovin/AppOpenAd.h"
#include "services/ads/applovin/MrecAd.h"

#include "tests/services/ads/applovin/ApplovinFixture.h"

#include <gmock/gmock.h>

namespace services::testing_ads {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AppOpenAndMrecAdTest : public ApplovinTest {
protected:
    /// Every event of `ad` with the loading flag each saw.
    template <class Ad> void Record(Ad& ad) {
        // The handlers write to the fixture's list, and one also reads the ad. The ads are locals
        // of the test body, so they are gone before the list is. Events raised before Record is
        // called are not logged.
        ad.Loaded.Subscribe([this] { events.push_back("Loaded"); });
        ad.LoadedStatusChanged.Subscribe([&ad, this] {
            // The flag is read while the event is being raised, which shows whether the ad set it
            // before or after telling its listeners.
            events.push_back(std::string("LoadedStatusChanged loading=") +
                             (ad.IsLoading() ? "1" : "0"));
        });
        ad.FailedToLoad.Subscribe([this] { events.push_back("FailedToLoad"); });
        ad.Shown.Subscribe([this](const AdDTO&) { events.push_back("Shown"); });
        ad.AdDataObtained.Subscribe([this](const AdDTO&) { events.push_back("AdDataObtained"); });
        ad.ErrorDataObtained.Subscribe([this](const AdDTO&, const AdErrorDTO& error) {
            events.push_back("ErrorDataObtained " + error.Reason.value_or("-"));
        });
        ad.RevenueDataObtained.Subscribe(
            [this](const AdDTO&, const AdRevenueDTO&) { events.push_back("RevenueDataObtained"); });
    }

    std::vector<std::string> events;
};

TEST_F(AppOpenAndMrecAdTest, AppOpenAsksTheSdkAndRaisesTheChangeBeforeItLoads) {
    applovin::AppOpenAd ad;
    ad.Initialize();
    Record(ad);
    ad.Closed.Subscribe([this](bool watched) { events.push_back(watched ? "Closed 1" : "Closed 0"); });
    ad.Load();
    ad.Load();
    EXPECT_THAT(TakeCalls(), ElementsAre("LoadAppOpenAd(appopen)")) << "a load while loading is ignored";
    // App open raises the change while its loading flag is still off; the MREC test below expects
    // the opposite order.
    EXPECT_THAT(events, ElementsAre("LoadedStatusChanged loading=0"));
    // A simulated load takes 1 s, so 1.1 s is just enough for the answer to arrive.
    RunFor(1.1f);
    EXPECT_TRUE(ad.IsLoaded());
    ad.Load();
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_EQ(ad.Data()->Format, "APPOPEN");
    EXPECT_EQ(ad.Data()->NetworkPlacement, "") << "app open leaves the network placement empty";
    EXPECT_EQ(ad.Data()->Source, "AppLovin");
    events.clear();
    ad.Show(std::string("resume"));
    RunFor(0.1f);
    EXPECT_THAT(TakeCalls(), ElementsAre("ShowAppOpenAd(appopen, resume, " + ad.ExtraParameters() + ")"));
    EXPECT_THAT(events, ElementsAre("Shown", "RevenueDataObtained", "Closed 1"));
    // A show uses up the loaded ad, so another Load is needed before the next show.
    EXPECT_FALSE(ad.IsLoaded());
}

TEST_F(AppOpenAndMrecAdTest, EmptyIdsDisableBothAndLoadNothing) {
    // Settings are cached once read, so the config has to be written before the ads are
    // constructed.
    WriteApplovinConfig({{"_androidAppOpenAdUnitID", ""}, {"_androidMrecAdUnitID", ""}});
    applovin::AppOpenAd appOpen;
    applovin::MrecAd mrec;
    EXPECT_FALSE(appOpen.Enabled());
    EXPECT_FALSE(mrec.Enabled());
    appOpen.Load();
    mrec.Load();
    EXPECT_THAT(sdk::MaxSdk::Calls(), IsEmpty());
    const auto lines = ApplovinLines();
    EXPECT_THAT(lines, Contains("E|App Open ID is invalid"));
    EXPECT_THAT(lines, Contains("E|Mrec ID is invalid"));
}

TEST_F(AppOpenAndMrecAdTest, MrecKeepsItsOwnFlagsThroughLoadShowHideAndDestroy) {
    applovin::MrecAd ad;
    // A new MREC counts as destroyed until its first Load creates the view.
    EXPECT_TRUE(ad.IsDestroyed());
    ad.Initialize();
    Record(ad);
    auto destroyed = Count(ad.Destroyed);
    ad.Load();
    EXPECT_THAT(events, ElementsAre("LoadedStatusChanged loading=1")) << "flags set before the event";
    EXPECT_FALSE(ad.IsDestroyed());
    EXPECT_THAT(TakeCalls(), ElementsAre("CreateMRec(mrec, 3)",
                                         "SetMRecCustomData(mrec, " + ad.ExtraParameters() + ")"));
    RunFor(1.1f);
    EXPECT_TRUE(ad.IsLoaded());
    EXPECT_EQ(ad.Data()->NetworkPlacement, "mrec-placement");
    events.clear();
    ad.Show(std::string(""));
    EXPECT_THAT(events, ElementsAre("Shown")) << "raised at once";
    EXPECT_TRUE(ad.IsShowing());
    ad.Show(std::string("level"));
    RunFor(0.1f);
    // This take covers both shows: the first gives the lone ShowMRec, the second sets its
    // placement before showing.
    EXPECT_THAT(TakeCalls(), ElementsAre("ShowMRec(mrec)", "SetMRecPlacement(mrec, level)",
                                         "ShowMRec(mrec)"));
    ad.Hide();
    EXPECT_FALSE(ad.IsShowing());
    ad.Destroy();
    EXPECT_FALSE(ad.IsLoaded());
    EXPECT_TRUE(ad.IsDestroyed());
    EXPECT_EQ(*destroyed, 1);
    EXPECT_THAT(TakeCalls(), ElementsAre("HideMRec(mrec)", "DestroyMRec(mrec)"));
}

TEST_F(AppOpenAndMrecAdTest, MrecLoadsBlockedCollapseIntoOneAndFailuresReportTheCode) {
    // The fixture lists the unit "empty" among those without fill, so its load fails with code
    // 204.
    WriteApplovinConfig({{"_androidMrecAdUnitID", "empty"}});
    applovin::MrecAd ad;
    ad.Initialize();
    Record(ad);
    ad.BlockLoad();
    ad.BlockLoad();
    ad.Load();
    ad.Load();
    EXPECT_THAT(sdk::MaxSdk::Calls(), IsEmpty());
    // Blocks are not counted: one unblock lifts both, and the two loads asked for meanwhile become
    // one.
    ad.UnblockLoad();
    EXPECT_EQ(sdk::MaxSdk::Calls().size(), 2u) << "one creation and its custom data";
    RunFor(1.1f);
    // The change is raised when loading starts and not again on failure, so a listener must watch
    // FailedToLoad to learn how the load ended.
    EXPECT_THAT(events, ElementsAre("LoadedStatusChanged loading=1", "FailedToLoad",
                                    "ErrorDataObtained 204"));
    EXPECT_FALSE(ad.IsLoading());
    // A failed load leaves the created view in place.
    EXPECT_FALSE(ad.IsDestroyed());
}

} // namespace services::testing_ads
