/*
 * Raises the events that a rewarded hint video, a shown interstitial and a chapter unlocked by
 * video would raise in a started game scene, then checks which offer sub-panels are open. Start()
 * comes first, because it sets the remote switch, starts the scene and fetches config;
 * Thresholds() then writes into the running manager. The watch counts and the shown flags are read
 * back through PlayerData, so a test can tell an offer that was never due from one that was used
 * up while closed.
 */
#include "engine/ui/Text.h"
#include "framework/holdra/Holdra.h"
#include "game/core/data/FernvaleConfig.h"
#include "game/core/data/PlayerData.h"
#include "game/features/specials/SpecialLevelsManager.h"
#include "game/services/hints/HintManager.h"
#include "game/services/offers/ProgressionOfferPanel.h"
#include "game/services/offers/ProgressionOffersManager.h"
#include "sdk/remote/RemoteValues.h"
#include "services/ads/AdDTO.h"
#include "services/ads/InterstitialAd.h"
#include "services/ads/Kestrow.h"
#include "tests/support/GameSceneFixture.h"

#include <string>
#include <vector>

namespace {

using game::PlayerData;
using game::ProgressionOfferPanel;
using SubPanel = engine::Ref<engine::SceneObject> ProgressionOfferPanel::*;

/// The shipped game scene started with the remote offer switch on (or off) and chosen
/// thresholds; `Open()` lists which sub-panels are active.
class ProgressionOffers : public testing_support::GameSceneTest {
protected:
    // Puts autoNextLevel back to false so that a test which turned it on does not leave it on in
    // the config object. The null check covers a test that ends before Start() filled config.
    // Remote values are cleared last, once the base class has taken the scene down.
    void TearDown() override {
        if (config) config->autoNextLevel = false;
        GameSceneTest::TearDown();
        sdk::RemoteValues::Clear();
    }
    // The remote switch is set before the scene starts, so that start-up code reading it already
    // finds the chosen value. config is fetched afterwards because it is reached through the
    // scene's root.
    void Start(bool offerSwitch = true) {
        sdk::RemoteValues::Set({{"IsOfferConditionsActive", offerSwitch}});
        StartGameScene();
        config = Root().FernvaleConfig();
    }
    game::ProgressionOffersManager& Offers() { return *Root().ProgressionOffersManager; }
    ProgressionOfferPanel& Panel() { return *Ui().ProgressionOfferPanel; }
    // Replaces the scene's thresholds, in the order hint10, hint20, hint50, noAds, ultraPack. The
    // last two default to 1, so in the hint tests a single interstitial or chapter unlock would be
    // enough for those offers.
    void Thresholds(int hint10, int hint20, int hint50, int noAds = 1, int ultraPack = 1) {
        Offers()._progressionOfferData = {hint10, hint20, hint50, noAds, ultraPack};
    }
    // Walks a table of pointers to members and collects the names whose panel reports itself open.
    // The names come out in table order, whatever order the panels opened in, so expected lists
    // must follow it: hint offers first, then noAds, superNoAds, ultraPack.
    std::vector<std::string> Open() {
        std::vector<std::string> open;
        const std::pair<const char*, SubPanel> panels[] = {
            {"hint10", &ProgressionOfferPanel::hint10OfferPanel},
            {"hint20", &ProgressionOfferPanel::hint20OfferPanel},
            {"hint50", &ProgressionOfferPanel::hint50OfferPanel},
            {"noAds", &ProgressionOfferPanel::noAdsOfferPanel},
            {"superNoAds", &ProgressionOfferPanel::superNoAdsOfferPanel},
            {"ultraPack", &ProgressionOfferPanel::ultraPackOfferPanel}};
        for (const auto& [name, member] : panels)
            if (Panel().IsOpen(Panel().*member)) open.emplace_back(name);
        return open;
    }
    void RewardedHint() { Root().hintManager->onHintGetByRewarded.Raise(); }
    void Interstitial() { services::Kestrow::Interstitial().Shown.Raise(services::AdDTO{}); }
    void ChapterUnlockedByVideo() {
        Root().SpecialLevelsManager->OnUnlockSpecialLevelWithRewarded.Raise();
    }

    // Null until Start() has run.
    std::shared_ptr<game::FernvaleConfig> config;
};

using Names = std::vector<std::string>;

// One run of the hint offers. The length of openAfterEachVideo is also the number of videos
// raised, and an empty inner list means that nothing is open after that video.
struct HintRow {
    const char* name;
    int hint10, hint20, hint50;
    std::vector<Names> openAfterEachVideo;
    friend void PrintTo(const HintRow& row, std::ostream* os) { *os << row.name; }
};

class HintOffers : public ProgressionOffers, public testing::WithParamInterface<HintRow> {};

TEST_P(HintOffers, EachRewardedHintVideoOpensTheOffersWhoseThresholdItReaches) {
    const auto& row = GetParam();
    Start();
    Thresholds(row.hint10, row.hint20, row.hint50);
    for (std::size_t video = 0; video < row.openAfterEachVideo.size(); ++video) {
        // Panels are not closed between videos, so the expected lists accumulate: an offer opened
        // by video 1 is still listed after video 3.
        RewardedHint();
        EXPECT_EQ(Open(), row.openAfterEachVideo[video]) << "after video " << video + 1;
    }
    EXPECT_EQ(PlayerData::HintRewardedVideoWatchCount(),
              static_cast<int>(row.openAfterEachVideo.size()));
}

// In OneTwoThree one more offer joins per video. AllAtOne shows that one video can open three
// offers together. In the last row the thresholds are 2, 2 and 9: video 1 brings the count to 1
// and opens nothing, video 2 brings it to 2 and opens hint10 and hint20, while hint50 stays out of
// reach.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, HintOffers,
    testing::Values(HintRow{"OneTwoThree",
                            1,
                            2,
                            3,
                            {{"hint10"}, {"hint10", "hint20"}, {"hint10", "hint20", "hint50"}}},
                    HintRow{"AllAtOne", 1, 1, 1, {{"hint10", "hint20", "hint50"}}},
                    HintRow{"CountedBeforeTheTest", 2, 2, 9, {{}, {"hint10", "hint20"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// With thresholds of 1 the first round of events makes the offers due. The closed switch keeps the
// panels shut, yet the shown flags become 1.
TEST_F(ProgressionOffers, AnOfferFiresOnceEvenWhenTheSwitchKeptItClosed) {
    Start(false);
    Thresholds(1, 1, 1, 1, 1);
    RewardedHint();
    Interstitial();
    ChapterUnlockedByVideo();
    EXPECT_TRUE(Open().empty());
    EXPECT_EQ(PlayerData::IsHint10OfferShown(), 1);
    EXPECT_EQ(PlayerData::IsHint50OfferShown(), 1);
    EXPECT_EQ(PlayerData::IsNoAdsOfferShown(), 1);
    EXPECT_EQ(PlayerData::IsUltraPackOfferShown(), 1);

    // From here the override would let offers open, so what keeps the second round closed is the
    // flags spent in the first. The counts still rise from 1 to 2.
    Root().overrideOfferRemoteCondition = true;
    RewardedHint();
    Interstitial();
    ChapterUnlockedByVideo();
    EXPECT_TRUE(Open().empty()) << "each offer had its one chance";
    EXPECT_EQ(PlayerData::InstertitialWatchCount(), 2) << "counting goes on";
    EXPECT_EQ(PlayerData::SpecialLevelUnlockWithRewardedCount(), 2);
}

TEST_F(ProgressionOffers, TheOverrideOpensOffersWithTheRemoteSwitchOff) {
    Start(false);
    Root().overrideOfferRemoteCondition = true;
    // The hint offers need 9 videos and play no part here. No-ads needs two interstitials and the
    // ultra pack one unlock, so the first interstitial must leave everything closed.
    Thresholds(9, 9, 9, 2, 1);
    Interstitial();
    EXPECT_TRUE(Open().empty()) << "one interstitial of two";
    Interstitial();
    ChapterUnlockedByVideo();
    EXPECT_EQ(Open(), (Names{"noAds", "ultraPack"}));
}

TEST_F(ProgressionOffers, AnOwnedRelatedProductKeepsTheOfferClosedAndStillSpendsIt) {
    Start();
    // The inventory is initialised and given a frame before the item goes in. The assert ends the
    // test if the item is not owned, because a closed no-ads panel would then say nothing about
    // ownership.
    framework::Holdra::Instance().Initialize();
    Frame();
    framework::Holdra::AddItem("iap_noads");
    ASSERT_TRUE(framework::Holdra::HasItem("iap_noads"));
    Thresholds(1, 1, 1, 1, 1);
    Interstitial();
    ChapterUnlockedByVideo();
    EXPECT_EQ(Open(), (Names{"ultraPack"})) << "the no-ads product makes only its offer pointless";
    EXPECT_EQ(PlayerData::IsNoAdsOfferShown(), 1);
}

TEST_F(ProgressionOffers, WithAutomaticNextLevelInterstitialsCountAndOnlyTheFlowOpensNoAds) {
    Start();
    // Set after Start(), which is what fills config, and before the first interstitial, so that
    // both are handled in automatic mode.
    config->autoNextLevel = true;
    Thresholds(9, 9, 9, 2, 9);
    EXPECT_FALSE(Offers().TryOpenNoAdsPanel()) << "nothing counted yet";
    Interstitial();
    Interstitial();
    EXPECT_TRUE(Open().empty());
    EXPECT_EQ(PlayerData::InstertitialWatchCount(), 2);
    // Reaching the threshold of 2 did not spend the offer in this mode. The flag is still 0, which
    // is why the explicit call below can succeed; that call sets it to 1 and the next one is
    // refused.
    EXPECT_EQ(PlayerData::IsNoAdsOfferShown(), 0);
    EXPECT_TRUE(Offers().TryOpenNoAdsPanel());
    EXPECT_EQ(PlayerData::IsNoAdsOfferShown(), 1);
    EXPECT_FALSE(Offers().TryOpenNoAdsPanel()) << "once per install";
}

TEST_F(ProgressionOffers, ClosingTellsOnlyOfTheNoAdsSubPanel) {
    Start();
    int noAdsClosed = 0;
    Panel().OnCloseNoAdsPanel.Subscribe([&] { ++noAdsClosed; });
    Panel().OpenPanel(Panel().noAdsOfferPanel);
    Panel().OpenPanel(Panel().hint20OfferPanel);
    EXPECT_TRUE(Panel().IsAnyOpen());
    // No-ads is still open at this point, so the counter staying at 0 shows that the event belongs
    // to the closed panel and not to closing in general.
    Panel().ClosePanel(Panel().hint20OfferPanel);
    EXPECT_EQ(noAdsClosed, 0);
    Panel().ClosePanel(Panel().noAdsOfferPanel);
    EXPECT_EQ(noAdsClosed, 1);
    EXPECT_TRUE(Panel().IsAllClosed());

    // An object that belongs to the panel's hierarchy but is not an offer sub-panel. It is active
    // before the calls and must stay so, while IsOpen() still answers false for it.
    const auto stranger = Panel().SubMain->GetSceneObject();
    Panel().OpenPanel(stranger);
    EXPECT_FALSE(Panel().IsOpen(stranger)) << "not one of the six";
    Panel().ClosePanel(stranger);
    EXPECT_TRUE(stranger->ActiveSelf()) << "closing a stranger touches nothing";
}

TEST_F(ProgressionOffers, TheBuyButtonShowsThePriceTriesThePurchaseAndClosesAtOnce) {
    Start();
    services::IapProduct pack{.id = "hint20pack"};
    pack.SetMetadata({"Hints", "", 2.99f, "EUR", "2,99 €"});
    // The second of the six products is the hint20 one; the others are left empty because the test
    // reads just that button.
    Panel().InitIAPPrices({}, pack, {}, {}, {}, {});
    // Changes the local product after the prices were handed over. The button must keep 2,99 €, so
    // the text is fixed at the time of the call.
    pack.SetMetadata({"Hints", "", 3.49f, "EUR", "3,49 €"});
    auto& button = *Panel().hint20OfferButton;
    EXPECT_EQ(button._priceText->GetText(), "2,99 €") << "the price as it was when set";
    Panel().OpenPanel(Panel().hint20OfferPanel);
    button.OnOfferButtonClicked();
    EXPECT_FALSE(Panel().IsOpen(Panel().hint20OfferPanel));
    // The purchase is recognised by its log entry, and the panel is already closed by then without
    // waiting for a result.
    EXPECT_GT(Log().Count("TryPurchase"), 0) << "the purchase was asked for";
}

} // namespace
