#include "services/ads/applovin/units/UnitInterstitialAd.h"
#include "services/ads/applovin/units/UnitRewardedVideoAd.h"

#include "engine/application/Application.h"
#include "sdk/Scenario.h"
#include "sdk/applovin/AmazonVideoAdRequest.h"
#include "sdk/applovin/MaxSdk.h"
#include "services/ads/applovin/ApplovinServiceAccess.h"
#include "tests/services/ads/AdsFixture.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

namespace services::testing_ads {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class UnitFullScreenAdTest : public AdsTest {
protected:
    UnitFullScreenAdTest() {
        sdk::MaxSdk::Reset();
        sdk::AmazonVideoAdRequest::Reset();
        WriteResource("Config/LoggerConfig",
                      {{"Loggers", {{{"Name", ApplovinServiceAccess::kLoggerName}, {"Level", 0}}}}});
        WriteApplovinConfig();
        // A bid takes 0.5 seconds and a load takes 1, so a first load through Amazon needs 1.5
        // seconds in all. The unit named "empty" never gets an ad.
        sdk::Scenario::Set({{"applovin", {{"loadSeconds", 1}, {"noFillUnits", {"empty"}}}},
                            {"amazon", {{"bidSeconds", 0.5}}}});
    }
    ~UnitFullScreenAdTest() override {
        sdk::MaxSdk::Reset();
        sdk::AmazonVideoAdRequest::Reset();
        sdk::Scenario::Reset();
    }

    // Overrides the default ids key by key: passing one changed id keeps the other three.
    void WriteApplovinConfig(const nlohmann::json& changes = nlohmann::json::object()) {
        nlohmann::json config = {{"_androidInterstitialAdUnitID", "inter"},
                                 {"_androidRewardedVideoAdUnitID", "rewarded"},
                                 {"_amazonAndroidInterstitialId", "amazon-inter"},
                                 {"_amazonAndroidRewardedVideoId", "amazon-rewarded"}};
        config.update(changes);
        WriteResource("Config/ApplovinMediationServiceConfig", config);
    }

    /// Every event of `ad`, in order, with the loading flag each saw.
    std::vector<std::string> Record(UnitFullScreenAd& ad) {
        // The handlers keep references to the ad and to this fixture, and they append to `events`,
        // where the tests read the result.
        ad.Loaded.Subscribe([&] { events.push_back("Loaded"); });
        ad.LoadedStatusChanged.Subscribe([&ad, this] {
            events.push_back(std::string("LoadedStatusChanged loading=") +
                             (ad.IsLoading() ? "1" : "0"));
        });
        ad.FailedToLoad.Subscribe([&] { events.push_back("FailedToLoad"); });
        ad.Shown.Subscribe([&](const AdDTO&) { events.push_back("Shown"); });
        ad.Closed.Subscribe([&](bool watched) { events.push_back(watched ? "Closed 1" : "Closed 0"); });
        ad.FailedToShow.Subscribe([&] { events.push_back("FailedToShow"); });
        ad.AdDataObtained.Subscribe([&](const AdDTO&) { events.push_back("AdDataObtained"); });
        ad.ErrorDataObtained.Subscribe([&](const AdDTO&, const AdErrorDTO& error) {
            // The reason is optional, so "-" marks an error that came without one.
            events.push_back("ErrorDataObtained " + error.Reason.value_or("-"));
        });
        ad.RevenueDataObtained.Subscribe(
            [&](const AdDTO&, const AdRevenueDTO&) { events.push_back("RevenueDataObtained"); });
        return {};
    }

    // Shared by all handlers, so its order is the order in which the events were raised. Tests
    // clear it between steps to compare one step at a time.
    std::vector<std::string> events;
};

TEST_F(UnitFullScreenAdTest, TheMainInterstitialLoadsThroughAmazonOnceThenStraightFromMax) {
    UnitInterstitialAd ad(" inter ");
    EXPECT_EQ(ad.AdUnitId, "inter");
    ad.Initialize();
    // The second call must not hook up the callbacks again; otherwise each event in the exact
    // lists below would appear twice.
    ad.Initialize();
    Record(ad);
    ad.Load();
    EXPECT_TRUE(ad.IsLoading());
    // The status event was raised while the loading flag was still off, although the flag is on
    // once `Load` returns. Listeners that read the flag therefore see the old value.
    EXPECT_THAT(events, ElementsAre("LoadedStatusChanged loading=0"));
    EXPECT_THAT(sdk::AmazonVideoAdRequest::Loads(), ElementsAre("amazon-inter"));
    EXPECT_THAT(sdk::MaxSdk::Calls(), IsEmpty()) << "MAX waits for Amazon's answer";
    // Asked while the bid is still pending, this load adds no second Amazon request and no second
    // MAX load.
    ad.Load();
    RunFor(0.6f);
    // Amazon's answer has to be set on the unit before the load call, so that this load can use
    // it.
    EXPECT_THAT(sdk::MaxSdk::Calls(), ElementsAre("SetInterstitialLocalExtraParameter(inter, "
                                                  "amazon_ad_response)",
                                                  "LoadInterstitial(inter)"));
    // Brings the total to 1.6 seconds, just beyond the 1.5 needed for bid and load together.
    RunFor(1.f);
    ASSERT_TRUE(ad.IsLoaded());
    EXPECT_FALSE(ad.IsLoading());
    EXPECT_THAT(events, ElementsAre("LoadedStatusChanged loading=0", "Loaded",
                                    "LoadedStatusChanged loading=0", "AdDataObtained"));
    EXPECT_EQ(ad.Data()->Format, "INTER");
    EXPECT_EQ(ad.Data()->MediationSource, "AppLovin");
    EXPECT_EQ(ad.Data()->Country, "US");
    EXPECT_DOUBLE_EQ(ad.Revenue(), 0.001);
    EXPECT_DOUBLE_EQ(ad.Data()->Ecpm(), 100);
    EXPECT_TRUE(Logged(ApplovinServiceAccess::kLoggerName,
                       "O|[UNITINTERAD] IsLoading: True, IsLoaded: False inter"));

    events.clear();
    ad.Show(std::string("level_end"));
    RunFor(0.1f);
    EXPECT_THAT(events, ElementsAre("Shown", "RevenueDataObtained", "Closed 1"));
    EXPECT_DOUBLE_EQ(ad.RevenueData()->Revenue(), 0.001);
    ad.Load();
    // Still the one bid from the first load: the second load went to MAX without asking Amazon
    // again.
    EXPECT_THAT(sdk::AmazonVideoAdRequest::Loads(), ElementsAre("amazon-inter"));
    EXPECT_EQ(sdk::MaxSdk::Calls().back(), "LoadInterstitial(inter)");
}

// The unit compares its trimmed id with the configured id as stored. With " inter" configured, the
// unit's id becomes "inter", the two differ, and the load goes straight to MAX.
TEST_F(UnitFullScreenAdTest, OnlyTheConfiguredMainInterstitialAsStoredUsesAmazon) {
    struct Row {
        const char* name;
        std::string configuredId;
        std::string unitId;
        bool amazon;
    };
    const std::vector<Row> rows = {
        {"main unit", "inter", "inter", true},
        {"fast unit", "inter", "fast", false},
        {"configured id with blanks", " inter", " inter", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        sdk::AmazonVideoAdRequest::Reset();
        RemoveResource("Config/ApplovinMediationServiceConfig");
        // Settings are cached after the first read, so the framework is reset before the new id is
        // written. Without this a row would still see the previous id.
        ResetFramework();
        WriteApplovinConfig({{"_androidInterstitialAdUnitID", row.configuredId}});
        UnitInterstitialAd ad(row.unitId);
        ad.Initialize();
        ad.Load();
        EXPECT_EQ(sdk::AmazonVideoAdRequest::Loads().size(), row.amazon ? 1u : 0u);
    }
}

TEST_F(UnitFullScreenAdTest, ANoFillFailsWithItsCodeAndOtherUnitsCallbacksAreIgnored) {
    UnitInterstitialAd ad("empty");
    UnitInterstitialAd other("inter");
    ad.Initialize();
    other.Initialize();
    Record(ad);
    ad.Load();
    RunFor(1.1f);
    EXPECT_THAT(events, ElementsAre("LoadedStatusChanged loading=0", "FailedToLoad",
                                    "ErrorDataObtained 204"));
    EXPECT_EQ(ad.ErrorData()->OpType, AdOpError::Load);
    EXPECT_FALSE(ad.IsLoading());

    events.clear();
    // Both units hear the same global callbacks. The load of "inter" goes through Amazon and ends
    // after 1.5 seconds, and "empty" must record none of it.
    other.Load();
    RunFor(2.f);
    EXPECT_TRUE(other.IsLoaded());
    EXPECT_THAT(events, IsEmpty());
    // Showing a unit that is not loaded still ends in an event, so callers are not left waiting.
    // The stored error changes from `Load` to `Display`.
    ad.Show();
    RunFor(0.1f);
    EXPECT_THAT(events, ElementsAre("FailedToShow", "ErrorDataObtained -24"));
    EXPECT_EQ(ad.ErrorData()->OpType, AdOpError::Display);
}

TEST_F(UnitFullScreenAdTest, LoadsWhileBlockedRunOnceAtTheUnblock) {
    // A unit other than the main one skips Amazon, so its MAX load is visible at once, without
    // running time.
    UnitInterstitialAd ad("fast");
    ad.Initialize();
    ad.BlockLoad();
    ad.BlockLoad();
    for (int i = 0; i < 3; ++i) ad.Load();
    EXPECT_THAT(sdk::MaxSdk::Calls(), IsEmpty());
    ad.UnblockLoad();
    EXPECT_THAT(sdk::MaxSdk::Calls(), ElementsAre("LoadInterstitial(fast)"));
    RunFor(1.1f);
    ad.BlockLoad();
    // The held load is checked again when it runs: the unit has loaded by then, so no new request
    // is made.
    ad.Load();
    ad.UnblockLoad();
    EXPECT_THAT(sdk::MaxSdk::Calls(), ElementsAre("LoadInterstitial(fast)"))
        << "the deferred load meets the loaded unit";

    UnitInterstitialAd neverLoaded("never");
    neverLoaded.Initialize();
    Record(neverLoaded);
    // There is no ad data until MAX has reported on the unit. Even a failed show is such a report
    // and fills in the unit's id.
    EXPECT_EQ(neverLoaded.Data(), nullptr);
    neverLoaded.Show();
    RunFor(0.1f);
    EXPECT_THAT(events, ElementsAre("FailedToShow", "ErrorDataObtained -24"));
    ASSERT_NE(neverLoaded.Data(), nullptr);
    EXPECT_EQ(neverLoaded.Data()->Id, "never");

    // Blanks are trimmed away, which leaves no id. The unit is then disabled, and a load ends in
    // an error line.
    UnitInterstitialAd invalid("  ");
    EXPECT_FALSE(invalid.Enabled());
    invalid.Load();
    EXPECT_TRUE(Logged(ApplovinServiceAccess::kLoggerName,
                        "E|[UNITINTERAD] Interstitial ID is invalid"));
}

TEST_F(UnitFullScreenAdTest, RewardedClosesWithTheRewardOfItsOwnShowOnly) {
    sdk::Scenario::Set({{"applovin", {{"loadSeconds", 0}}}, {"amazon", {{"bidFails", true}}}});
    UnitRewardedVideoAd ad("rewarded");
    UnitRewardedVideoAd fast("fast-rewarded");
    ad.Initialize();
    fast.Initialize();
    Record(ad);
    ad.Load();
    fast.Load();
    // Unlike interstitials, the second rewarded unit asks Amazon too, with the same Amazon id as
    // the main one.
    EXPECT_THAT(sdk::AmazonVideoAdRequest::Loads(),
                ElementsAre("amazon-rewarded", "amazon-rewarded"))
        << "every rewarded unit asks Amazon";
    RunFor(0.7f);
    // A failed bid does not stop the load: the error is handed to MAX in place of the response,
    // and the unit still loads.
    EXPECT_EQ(sdk::MaxSdk::LocalExtraParameters("rewarded").count("amazon_ad_error"), 1u);
    ASSERT_TRUE(ad.IsLoaded());
    events.clear();
    ad.Show(std::string("revive"));
    RunFor(0.1f);
    EXPECT_THAT(events, ElementsAre("Shown", "RevenueDataObtained", "Closed 1"));

    // The reward is withheld for this show. If the flag from the first show were kept, the ad
    // would wrongly close with 1.
    sdk::Scenario::Set({{"applovin", {{"loadSeconds", 0}, {"rewardGranted", false}}}});
    ad.Load();
    RunFor(0.1f);
    events.clear();
    ad.Show();
    RunFor(0.1f);
    EXPECT_THAT(events, ElementsAre("Shown", "RevenueDataObtained", "Closed 0"))
        << "the earlier reward does not carry over";

    // This time the ad is loaded and the show itself fails. The events match those of showing an
    // empty unit, and no `Closed` follows.
    sdk::Scenario::Set({{"applovin", {{"showFails", true}}}});
    ad.Load();
    RunFor(1.1f);
    events.clear();
    ad.Show();
    RunFor(0.1f);
    EXPECT_THAT(events, ElementsAre("FailedToShow", "ErrorDataObtained -24"));
}

TEST_F(UnitFullScreenAdTest, ShowsCarryTheCustomDataAsCompactJson) {
    // Starts from the current facts and replaces three of them before the ad is made, so the
    // expected text does not depend on the machine running the test.
    engine::ApplicationFacts facts = engine::Application::Facts();
    facts.version = "2.3.4";
    facts.deviceModel = "Phone \"X\"";
    facts.operatingSystem = "Android OS 13";
    engine::Application::Reset(facts);
    UnitInterstitialAd ad("inter");
    // The quotes in the model name must come out escaped, since the text is passed on as JSON.
    EXPECT_EQ(ad.CustomData(),
              R"({"app_version":"2.3.4","device_model":"Phone \"X\"","os_version":"Android OS 13"})");
    // The show call reaches MAX even though the unit was neither initialised nor loaded, which is
    // enough to check that the tag and the custom data are passed in that order.
    ad.Show(std::string("tag"));
    EXPECT_EQ(sdk::MaxSdk::Calls().back(), "ShowInterstitial(inter, tag, " + ad.CustomData() + ")");
}

} // namespace services::testing_ads
