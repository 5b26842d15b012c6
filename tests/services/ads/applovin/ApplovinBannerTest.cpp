/*
 * Tests the banner classes at three levels against simulated MAX and Amazon SDKs: a single unit,
 * the multiple banner that switches between units by revenue, and the business banner that runs a
 * fast phase first and holds back other ad formats meanwhile. Tests write settings, build the
 * objects, then step simulated time with RunFor and compare SDK calls, log lines and flags.
 * Settings must be written before the service or a unit first reads them. Taking calls or lines
 * consumes them, so each check sees what happened since the previous take.
 */
#include "services/ads/applovin/ApplovinMediationService.h"
#include "services/ads/applovin/banner/BusinessBannerAd.h"
#include "services/ads/applovin/banner/MultipleBannerAd.h"
#include "services/ads/applovin/banner/UnitBannerAd.h"

#include "engine/application/Application.h"
#include "engine/routine/Scheduler.h"
#include "services/consent/DataUsageConsentManager.h"
#include "tests/services/ads/applovin/ApplovinFixture.h"

#include <gmock/gmock.h>

#include <sstream>

namespace services::testing_ads {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class ApplovinBannerTest : public ApplovinTest {
protected:
    /// Starts the service (the consent module fails at once), which makes its banner.
    static ApplovinMediationService& StartService() {
        // Consent is initialized before the service. The service is a singleton, so settings a
        // test needs must be written before this call.
        DataUsageConsentManager::Instance().Initialize();
        auto& service = ApplovinMediationService::Instance();
        service.Initialize();
        return service;
    }
    // Takes the whole backlog and returns the part with the prefix; the other calls are consumed
    // too and will not show up in a later take.
    std::vector<std::string> TakeCallsStarting(const std::string& prefix) {
        std::vector<std::string> kept;
        for (const auto& call : TakeCalls())
            if (call.rfind(prefix, 0) == 0) kept.push_back(call);
        return kept;
    }
};

TEST(UnitBannerAdLayout, OffsetBannersSitByThePlacement) {
    using Position = sdk::MaxBannerPosition;
    struct Row {
        Position placement;
        float y;
    };
    // The rows fit an offset of 30 at density 2, giving 30 / 2 = 15 from the top. At the bottom a
    // height of 2000 / 2 = 1000 less the banner's 50 and the 15 leaves 935. Centred placements
    // ignore the offset.
    for (const Row& row : {Row{Position::TopCenter, 15}, Row{Position::TopLeft, 15},
                           Row{Position::Centered, 0}, Row{Position::CenterRight, 0},
                           Row{Position::BottomRight, 935}, Row{Position::BottomCenter, 935}}) {
        SCOPED_TRACE(static_cast<int>(row.placement));
        EXPECT_FLOAT_EQ(UnitBannerAd::OffsetBannerY(static_cast<int>(row.placement), 30, 2, 2000, 50),
                        row.y);
    }
}

TEST(UnitBannerAdLayout, AdMobBannersAreNarrowedAndOthersSpanTheWidth) {
    struct Row {
        const char* network;
        float width;
        float expected;
    };
    // The network name is matched without regard to case. For AdMob, 0.95 * 411.4 gives 390.83,
    // while 0.95 * 300 = 285 falls below the floor of 320 and is raised to it. AppLovin keeps the
    // full 411.4.
    for (const Row& row : {Row{"Google AdMob", 411.4f, 390.83f}, Row{"google admob", 800, 780},
                           Row{"GOOGLE ADMOB", 300, 320}, Row{"AppLovin", 411.4f, 411.4f}}) {
        SCOPED_TRACE(row.network);
        EXPECT_NEAR(UnitBannerAd::WidthForNetwork(row.network, row.width), row.expected, 0.001);
    }
}

TEST_F(ApplovinBannerTest, TheRegistryTrimsIdsAndOffsetZeroLetsTheSdkPlaceTheBanner) {
    auto shared = UnitBannerAd::New(" banner ");
    auto& unit = *shared;
    // Both spellings must give the same object, or two units would drive one SDK banner.
    EXPECT_EQ(shared, UnitBannerAd::New("banner"));
    EXPECT_EQ(unit.BannerUnitId, "banner");
    EXPECT_TRUE(unit.IsDestroyed());
    unit.Initialize();
    std::vector<std::string> events;
    unit.LoadedStatusChanged.Subscribe([&] { events.push_back(unit.IsLoading() ? "changed loading" : "changed"); });
    unit.Loaded.Subscribe([&] { events.push_back("loaded"); });
    unit.Load();
    unit.Load();
    // The second Load adds nothing while the first is running. With no offset set, the banner is
    // created from a placement number instead of coordinates.
    EXPECT_THAT(TakeCalls(), ElementsAre("CreateBanner(banner, 7)",
                                         "SetBannerBackgroundColor(banner, 1 1 1 1)",
                                         "SetBannerCustomData(banner, " + unit.ExtraParameters() + ")"));
    RunFor(1.1f);
    // The change is raised twice, first with the loading flag already set and again after Loaded,
    // when the flag is off.
    EXPECT_THAT(events, ElementsAre("changed loading", "loaded", "changed"));
    EXPECT_EQ(unit.Data()->Format, "BANNER");
    EXPECT_DOUBLE_EQ(unit.Revenue(), 0.001);
}

TEST_F(ApplovinBannerTest, AnOffsetCreatesTheBannerAtItsYAcrossTheSafeArea) {
    WriteApplovinConfig({{"androidBannerVerticalOffset", 30},
                         {"androidBannerPlacement", 2},
                         {"AdaptiveBanner", false}});
    sdk::Scenario::Set({{"applovin", {{"screenDensity", 2}}}});
    auto& unit = *UnitBannerAd::New("banner");
    unit.Load();
    // The offset 30 at density 2 gives y = 15, and the width 540 is the safe area's width divided
    // by the same density. The width has to be set explicitly here, after the creation.
    EXPECT_THAT(TakeCalls(), ElementsAre("CreateBanner(banner, 0, 15)", "SetBannerWidth(banner, 540)",
                                         "SetBannerExtraParameter(banner, adaptive_banner, false)",
                                         StartsWith("SetBannerBackgroundColor"),
                                         StartsWith("SetBannerCustomData")));
}

TEST_F(ApplovinBannerTest, TheMainUnitAsksAmazonAtEveryLoadAndOthersNever) {
    WriteApplovinConfig({{"AmazonAdapterEnabled", true}, {"_amazonAndroidBannerId", "amazon-banner"}});
    auto& main = *UnitBannerAd::New("banner");
    auto& other = *UnitBannerAd::New("other");
    main.Initialize();
    main.Load();
    other.Load();
    // The other unit is created at once while the main one still waits for its bid. This take also
    // consumes the other unit's remaining calls, so the next list holds the main unit's alone.
    EXPECT_THAT(TakeCallsStarting("CreateBanner"), ElementsAre("CreateBanner(other, 7)"));
    RunFor(0.6f);
    EXPECT_THAT(TakeCalls(), ElementsAre("SetBannerLocalExtraParameter(banner, amazon_ad_response)",
                                         "CreateBanner(banner, 7)", StartsWith("SetBannerBackgroundColor"),
                                         StartsWith("SetBannerCustomData")));
    // Each Destroy lets the following Load ask for a new bid. With the first load that makes three
    // requests, but the second is released before its answer, so just one more banner is created.
    main.Destroy();
    main.Load();
    main.Destroy();
    main.Load();
    RunFor(0.6f);
    EXPECT_THAT(sdk::AmazonAdRequest::Loads(),
                ElementsAre("amazon-banner", "amazon-banner", "amazon-banner"));
    EXPECT_THAT(TakeCallsStarting("CreateBanner"), ElementsAre("CreateBanner(banner, 7)"))
        << "the released request's answer is dropped";
}

TEST_F(ApplovinBannerTest, ADestroyDuringTheAmazonBidLeavesNoBanner) {
    struct Row {
        const char* name;
        double destroyAfter;
    };
    WriteApplovinConfig({{"AmazonAdapterEnabled", true}, {"_amazonAndroidBannerId", "amazon-banner"}});
    auto& main = *UnitBannerAd::New("banner");
    main.Initialize();
    // The same unit goes through both rows: a bid takes 0.5 s, so the first destroy comes before
    // the answer and the second at the moment it is due.
    for (const Row& row : {Row{"bid pending", 0.2}, Row{"answer queued", 0.5}}) {
        SCOPED_TRACE(row.name);
        main.Load();
        // Scheduled after the bid, so at 0.5 s it runs once the answer is queued.
        engine::Scheduler::Current().CallAfter(row.destroyAfter, [&] { main.Destroy(); });
        // Two seconds cover the bid of 0.5 s and a load of 1 s, so a banner created by mistake
        // would have had time to load.
        RunFor(2.f);
        EXPECT_THAT(TakeCallsStarting("CreateBanner"), IsEmpty());
        EXPECT_TRUE(main.IsDestroyed());
        EXPECT_FALSE(main.IsLoaded());
        EXPECT_FALSE(main.IsLoading());
    }
    // The cancelled loads must not leave the unit stuck: a plain load afterwards still gets its
    // bid and its banner.
    main.Load();
    RunFor(2.f);
    EXPECT_THAT(TakeCallsStarting("CreateBanner"), ElementsAre("CreateBanner(banner, 7)"));
    EXPECT_TRUE(main.IsLoaded());
}

TEST_F(ApplovinBannerTest, AFailedLoadReportsItsCodeWithoutAChange) {
    auto& unit = *UnitBannerAd::New("empty");
    unit.Initialize();
    unit.Load();
    // Counting starts after Load, so the change raised when loading begins is left out and zero
    // means that the failure itself raised none.
    auto changed = Count(unit.LoadedStatusChanged);
    auto failed = Count(unit.FailedToLoad);
    RunFor(1.1f);
    EXPECT_EQ(*changed, 0);
    EXPECT_EQ(*failed, 1);
    EXPECT_EQ(unit.ErrorData()->Reason, "204");
    EXPECT_FALSE(unit.IsLoading());
}

TEST_F(ApplovinBannerTest, TheMultipleBannerSwitchesOnScreenToTheBetterUnitAndForcesAfterTheInterval) {
    WriteApplovinConfig({{"bannerInitialPollDelay", 5}, {"bannerRevenuePollInterval", 10}});
    auto& fast = *UnitBannerAd::New("fast");
    auto& main = *UnitBannerAd::New("banner");
    // Ids are trimmed and repeats dropped, so three ids give two units. The first one is selected
    // to begin with.
    MultipleBannerAd multi({" fast ", "banner", "fast"}, {&fast, &main});
    ASSERT_EQ(multi.Units().size(), 2u);
    EXPECT_EQ(multi.SelectedBanner(), &fast);
    multi.Initialize();
    sdk::Scenario::Set({{"applovin", {{"loadSeconds", 1}, {"revenue", 0.002}}}});
    fast.Load();
    RunFor(1.1f);
    multi.Show(std::string("home"));
    // The revenue is changed between the two loads, so fast holds 0.002 and the main unit 0.003,
    // which gives the poll a reason to switch.
    sdk::Scenario::Set({{"applovin", {{"loadSeconds", 1}, {"revenue", 0.003}}}});
    multi.Load();
    RunFor(1.1f);
    TakeCalls();
    // 1.1 + 1.1 + 3 = 5.2 s have now passed since Initialize, just beyond the first poll.
    RunFor(3.f);
    EXPECT_EQ(multi.SelectedBanner(), &main) << "the first poll at 5 s";
    EXPECT_FALSE(fast.IsShowing());
    EXPECT_TRUE(main.IsShowing());
    // The placement given to the multiple banner is handed on to the unit it switches to.
    EXPECT_THAT(TakeCallsStarting("SetBannerPlacement"), ElementsAre("SetBannerPlacement(banner, home)"));
    // Time on screen is measured with the wall clock, so it is moved past the 20 s limit by hand.
    // The next poll, at 5 + 10 = 15 s, then forces a switch even though the other unit earns less.
    AdvanceWallClock(25);
    RunFor(10.f);
    EXPECT_EQ(multi.SelectedBanner(), &fast) << "shown longest ago";
    EXPECT_TRUE(fast.IsShowing());
    EXPECT_THAT(ApplovinLines(),
                Contains(StartsWith("O|[MULTIBANNERAD] Banner banner has been shown for over 20")));
}

TEST_F(ApplovinBannerTest, WithoutAFastIdTheDefaultBannerLoadsAndNothingIsHeldBack) {
    auto& service = StartService();
    RunFor(1.f);
    ApplovinLines();
    auto& banner = dynamic_cast<BusinessBannerAd&>(*service.Banner());
    // The cast to the shared interface lets both addresses be compared as the same base type.
    EXPECT_EQ(&banner.Current(), static_cast<const IAdPartialScreen*>(&banner.DefaultBanner()));
    TakeCalls();
    banner.Load();
    service.Interstitial()->Load();
    // The banner is still loading at this point, so the interstitial did not wait for it.
    EXPECT_THAT(TakeCalls(), Contains("LoadInterstitial(inter)"));
}

TEST_F(ApplovinBannerTest, TheFastPhaseHoldsBackOtherFormatsUntilTheFastBannerIsShown) {
    WriteApplovinConfig({{"androidFastBannerAdUnitId", " fast "}});
    auto& service = StartService();
    RunFor(1.f);
    auto& banner = dynamic_cast<BusinessBannerAd&>(*service.Banner());
    EXPECT_EQ(&banner.Current(), static_cast<const IAdPartialScreen*>(&banner.FastBanner()));
    TakeCalls();
    banner.Load();
    banner.Load();
    service.Interstitial()->Load();
    service.RewardedVideo()->Load();
    service.Mrec().Load();
    service.AppOpen().Load();
    EXPECT_THAT(TakeCalls(), ElementsAre("CreateBanner(fast, 7)", StartsWith("SetBannerBackgroundColor"),
                                         StartsWith("SetBannerCustomData"), "LoadAppOpenAd(appopen)"))
        << "app open is never held back";
    RunFor(1.1f);
    banner.Show(std::string("menu"));
    // The prefix leaves out the MREC, whose load starts with a Create call. This take consumes the
    // rest, so the two checks below search the full history instead.
    EXPECT_THAT(TakeCallsStarting("Load"), ElementsAre("LoadInterstitial(inter)", "LoadRewardedAd(rewarded)"));
    EXPECT_EQ(&banner.Current(), static_cast<const IAdPartialScreen*>(&banner.MultiBanner()));
    EXPECT_THAT(sdk::MaxSdk::Calls(), Contains("CreateMRec(mrec, 3)"));
    EXPECT_THAT(sdk::MaxSdk::Calls(), Contains("CreateBanner(banner, 7)")) << "the multiple banner loads";
    // Runs on after the phase has ended, to show that no time-out is reported once the fast banner
    // was shown.
    RunFor(6.f);
    EXPECT_THAT(ApplovinLines(), ::testing::Not(Contains("O|[BANNERBUSINESS] Fast banner timeout! Continue normally")));
}

TEST_F(ApplovinBannerTest, TheFastPhaseEndsAtItsTimeOutOnce) {
    WriteApplovinConfig({{"androidFastBannerAdUnitId", "fast"}, {"androidFastBannerTimeout", 5}});
    // The fast unit gets no fill, so the phase can end here through its time-out alone.
    sdk::Scenario::Set({{"applovin", {{"loadSeconds", 1}, {"noFillUnits", {"fast"}}}}});
    auto& service = StartService();
    RunFor(1.f);
    auto& banner = *service.Banner();
    banner.Load();
    service.Interstitial()->Load();
    RunFor(2.f);
    // A second load at 2 s must not restart the wait: a timer begun here would end at 7 s, after
    // the check at 5.2 s. The take that follows also proves the failed load released nothing,
    // since an earlier interstitial call would be consumed and missed below.
    banner.Load();
    TakeCalls();
    RunFor(3.2f);
    EXPECT_THAT(TakeCallsStarting("LoadInterstitial"), ElementsAre("LoadInterstitial(inter)"));
    // Reaches 11.2 s, late enough for a second timer to show itself as a second line.
    RunFor(6.f);
    const auto lines = ApplovinLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "O|[BANNERBUSINESS] Fast banner timeout! Continue normally"),
              1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "O|[BANNERBUSINESS] Switch to mutli banner"), 1);
}

TEST_F(ApplovinBannerTest, ALoadWhileShowingResizesForTheNewNetworkAndAHiddenOneOnlyNotesIt) {
    sdk::Scenario::Set({{"applovin", {{"loadSeconds", 1}, {"networkName", "Google AdMob"}}}});
    auto& unit = *UnitBannerAd::New("banner");
    unit.Initialize();
    unit.Load();
    RunFor(1.1f);
    TakeCalls();
    unit.Show(std::string("home"));
    const float width = engine::Application::SafeArea().width / sdk::MaxSdk::GetScreenDensity();
    std::ostringstream expected;
    expected << "SetBannerWidth(banner, " << std::max(0.95f * width, 320.f) << ")";
    // The unit is hidden while its width changes and shown again afterwards, so the order of the
    // last three calls matters.
    EXPECT_THAT(TakeCalls(), ElementsAre("SetBannerPlacement(banner, home)", "HideBanner(banner)",
                                         expected.str(), "ShowBanner(banner)"));
    RunFor(0.2f);
    EXPECT_THAT(ApplovinLines(), Contains(StartsWith("O|[UNITBANNERAD] Banner layout:   x: 0")));
    sdk::MaxAdInfo refresh;
    refresh.AdUnitIdentifier = "banner";
    refresh.NetworkName = "AppLovin";
    // Raises the SDK's loaded event directly, as a refresh that nobody asked for through Load
    // would.
    sdk::MaxSdk::BannerCallbacks().OnAdLoadedEvent.Raise("banner", refresh);
    RunFor(0.1f);
    std::ostringstream full;
    full << "SetBannerWidth(banner, " << width << ")";
    EXPECT_THAT(TakeCalls(), ElementsAre("HideBanner(banner)", full.str(), "ShowBanner(banner)"))
        << "a refresh while shown is resized for its network";
    unit.Hide();
    TakeCalls();
    sdk::MaxSdk::BannerCallbacks().OnAdLoadedEvent.Raise("banner", refresh);
    RunFor(0.1f);
    // A hidden unit must not be resized here, because the resize ends with ShowBanner and would
    // bring it back on screen.
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(ApplovinBannerTest, AfterDestroyTheBusinessBannerPassesNothingOn) {
    auto& service = StartService();
    RunFor(1.f);
    auto& banner = *service.Banner();
    auto loaded = Count(banner.Loaded);
    auto destroyed = Count(banner.Destroyed);
    banner.Load();
    RunFor(1.1f);
    EXPECT_EQ(*loaded, 1);
    banner.Destroy();
    // At least one is expected instead of an exact count, so the check does not depend on how many
    // times the destruction is passed on.
    EXPECT_GE(*destroyed, 1) << "the destruction itself still reaches the listeners";
    EXPECT_TRUE(banner.IsDestroyed());
    banner.Load();
    RunFor(1.1f);
    // The load after Destroy still succeeds underneath; what has stopped is the forwarding of
    // Loaded, so its count stays at 1.
    EXPECT_TRUE(banner.IsLoaded());
    EXPECT_EQ(*loaded, 1);
}

TEST_F(ApplovinBannerTest, AHiddenMultipleBannerOnlyMovesItsSelection) {
    auto fast = UnitBannerAd::New("fast");
    auto main = UnitBannerAd::New("banner");
    // The multiple banner gets plain pointers, so the two owning pointers are declared first and
    // outlive it.
    MultipleBannerAd multi({"fast", "banner"}, {fast.get(), main.get()});
    multi.Initialize();
    sdk::Scenario::Set({{"applovin", {{"loadSeconds", 1}, {"revenue", 0.003}}}});
    main->Load();
    // No poll delay is configured here, so the first poll has to come within these 6 s by the
    // default. Only the main unit was loaded, which makes it the better choice.
    RunFor(6.f);
    EXPECT_EQ(multi.SelectedBanner(), main.get());
    EXPECT_FALSE(multi.IsShowing());
    EXPECT_THAT(TakeCallsStarting("ShowBanner"), IsEmpty());
    EXPECT_THAT(ApplovinLines(), Contains("O|[MULTIBANNERAD] Banner \"fast\" (was showing: False) "
                                          "will be switched with \"banner\""));
}

TEST_F(ApplovinBannerTest, AFastIdEqualToTheMainIdIsOneUnitWhosePhaseRunsOnce) {
    WriteApplovinConfig({{"androidFastBannerAdUnitId", "banner"}});
    auto& service = StartService();
    RunFor(1.f);
    auto& banner = dynamic_cast<BusinessBannerAd&>(*service.Banner());
    // The registry returns one object per id, so the fast and default banners are the same unit
    // and the multiple banner counts it once.
    EXPECT_EQ(&banner.FastBanner(), &banner.DefaultBanner());
    EXPECT_EQ(banner.MultiBanner().Units().size(), 1u);
    banner.Load();
    RunFor(1.1f);
    banner.Show();
    // The second show must not end the phase again, which would log the unblocking line twice.
    banner.Show();
    const auto lines = ApplovinLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "O|[BANNERBUSINESS] Fast banner loaded or timed out, unblocking other ad types"),
              1);
    EXPECT_EQ(&banner.Current(), static_cast<const IAdPartialScreen*>(&banner.MultiBanner()));
}

} // namespace services::testing_ads
