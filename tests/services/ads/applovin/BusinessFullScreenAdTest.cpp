/*
 * Tests the layer that picks which kind of ad the game uses: one MAX unit or a group of several.
 * The interstitial reads the settings when it is constructed and builds what they call for,
 * whereas the rewarded ad builds both kinds and puts one in front. Loads, shows and events then
 * pass through to the chosen ad, and loads asked for during a block are merged into one.
 */
#include "services/ads/applovin/business/BusinessInterstitialAd.h"
#include "services/ads/applovin/business/BusinessRewardedVideoAd.h"
#include "services/ads/applovin/multi/MultiInterstitialAd.h"
#include "services/ads/applovin/units/UnitInterstitialAd.h"

#include "tests/services/ads/applovin/ApplovinFixture.h"

#include <gmock/gmock.h>

namespace services::testing_ads {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class BusinessFullScreenAdTest : public ApplovinTest {};

TEST_F(BusinessFullScreenAdTest, TheInterstitialChoosesOnceFromTheSettings) {
    struct Row {
        const char* name;
        nlohmann::json settings;
        const char* line;
        std::vector<std::string> units;
    };
    const std::vector<Row> rows = {
        {"fast id with blanks", {{"_androidFastInterstitialAdUnitId", " fast "}},
         "O|[INTERBUSINESS] Select multi ad", {"fast", "inter"}},
        {"blank fast id", {{"_androidFastInterstitialAdUnitId", "   "}},
         "O|[INTERBUSINESS] Select default ad", {"inter"}},
        {"extra features off",
         {{"_androidFastInterstitialAdUnitId", "fast"},
          {"_enableAndroidExtraInterstitialFeatures", false}},
         "O|[INTERBUSINESS] Select default ad", {"inter"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Must come before the ad is constructed, since the choice is made there and logged at
        // once, without `Initialize`.
        ReplaceApplovinConfig(row.settings);
        // Drops earlier log lines, so the exact match below sees the constructor's output alone.
        ApplovinLines();
        BusinessInterstitialAd ad;
        EXPECT_THAT(ApplovinLines(), ElementsAre(row.line));
        std::vector<std::string> ids;
        // The pointer cast gives null for a single unit, which selects the other branch. There the
        // reference cast throws if the ad is of neither kind, so an unexpected type fails the
        // test.
        if (auto* multi = dynamic_cast<MultiInterstitialAd*>(&ad.Current()))
            for (const auto& unit : multi->Units()) ids.push_back(unit->AdUnitId);
        else
            ids.push_back(dynamic_cast<UnitInterstitialAd&>(ad.Current()).AdUnitId);
        EXPECT_EQ(ids, row.units);
    }
}

// Two loads during the block log two lines but make one MAX request at the unblock. The block
// covers loads alone, so a show goes through with its tag.
TEST_F(BusinessFullScreenAdTest, BlockedLoadsCollapseIntoOneAndShowsPassTheTag) {
    BusinessInterstitialAd ad;
    ad.Initialize();
    ApplovinLines();
    ad.BlockLoad();
    ad.Load();
    ad.Load();
    EXPECT_THAT(TakeCalls(), IsEmpty());
    ad.UnblockLoad();
    EXPECT_THAT(TakeCalls(), ElementsAre("LoadInterstitial(inter)"));
    const auto lines = ApplovinLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "O|[INTERBUSINESS] Load is blocked, will load once unblocked..."),
              2);
    EXPECT_THAT(lines, Contains("O|[INTERBUSINESS] Load was requested while blocked, will load now..."));
    RunFor(1.1f);
    // Blocked again, but no load is asked for this time, so the unblock at the end must request
    // nothing.
    ad.BlockLoad();
    std::vector<std::string> shown;
    ad.Shown.Subscribe([&](const AdDTO& data) { shown.push_back(data.Id); });
    ad.Show(std::string("tag"));
    RunFor(0.1f);
    EXPECT_THAT(TakeCalls(), Contains(::testing::StartsWith("ShowInterstitial(inter, tag")))
        << "a show is not blocked";
    EXPECT_THAT(shown, ElementsAre("inter"));
    ad.UnblockLoad();
    EXPECT_THAT(TakeCalls(), IsEmpty()) << "no load was asked";
}

TEST_F(BusinessFullScreenAdTest, TheRewardedFacadeBuildsBothCandidatesAndFrontsOne) {
    BusinessRewardedVideoAd ad;
    // `DefaultAd` returns a concrete type, so its address is converted to the interface first and
    // the two pointers can be compared.
    EXPECT_EQ(&ad.Current(), static_cast<const IAdFullScreen*>(&ad.DefaultAd()));
    // Without a fast id in the settings the group holds just the main unit, and the single-unit ad
    // is put in front.
    EXPECT_EQ(ad.MultiAd().Units().size(), 1u);
    ad.Initialize();
    ad.Load();
    EXPECT_FALSE(ad.MultiAd().Units()[0]->Initialized()) << "the other candidate stays inert";
    EXPECT_THAT(TakeCalls(), ElementsAre("LoadRewardedAd(rewarded)"));
    EXPECT_THAT(ApplovinLines(),
                Contains("O|[REWARDEDBUSINESS] Load request for ad UnitRewardedVideoAd"));
    ad.BlockLoad();
    RunFor(1.1f);
    ad.Show();
    RunFor(0.1f);
    // The show above used up the loaded ad, so the merged load really reaches MAX. Had the unit
    // still been loaded, the unblock would have made no request.
    ad.Load();
    ad.Load();
    ad.UnblockLoad();
    EXPECT_THAT(TakeCalls(), ElementsAre(::testing::StartsWith("ShowRewardedAd(rewarded"),
                                         "LoadRewardedAd(rewarded)"));
}

} // namespace services::testing_ads
