/*
 * Exercises how a hint is paid for, from stored flags and the inventory, through the decided type,
 * to the hint on screen. The start tests write preferences before the scene loads, because the
 * manager moves the old count and grants the gift while it loads. The payment tests use a level
 * with two hints: SetHintType decides and keeps a type, and a later UseHint pays by it.
 * Preferences, inventory and the level manager's indexes steer that decision, so they are set
 * before it is made.
 */
#include "game/services/hints/HintManager.h"

#include "engine/storage/StoredPreferences.h"
#include "framework/holdra/Holdra.h"
#include "game/core/ui/panels/MessagePanel.h"
#include "game/levels/mechanics/DrawUtility.h"
#include "tests/support/HintsFixture.h"
#include "tests/support/MonetisationFixture.h"
#include "tests/support/RewardedVideoFixture.h"

#include <string>

namespace {

using engine::StoredPreferences;
using framework::Holdra;
using game::HintType;

class HintManagerStart : public testing_support::MonetisationSceneTest {};

TEST_F(HintManagerStart, AFreshInstallGetsTheFirstLevelFreeHint) {
    LoadWithModules(false);
    EXPECT_EQ(StoredPreferences::GetInt("HasFreeHint", 0), 1);
    EXPECT_EQ(Root().hintManager->CurrentHintType(), HintType::Free);
    EXPECT_EQ(Log().Count("Hint Amount :0"), 1);
}

TEST_F(HintManagerStart, TheCountOfOlderVersionsMovesIntoTheInventoryOnce) {
    // A last played level above the start marks a returning player, which is why no first-level
    // gift is expected below.
    StoredPreferences::SetInt("LastPlayedLevelIndex", 4);
    StoredPreferences::SetInt("HintAmount", 7);
    StartModules(false);
    // Items can be added once the modules run, and the scene comes last so the manager meets a
    // filled inventory. The old 7 joins these 2 to make 9, and the old count drops to 0 so that a
    // later start cannot add it again.
    Holdra::AddItem("hints", 2);
    LoadGameScene();
    EXPECT_EQ(Holdra::GetOwnedQuantity("hints"), 9);
    EXPECT_EQ(StoredPreferences::GetInt("HintAmount", -1), 0);
    EXPECT_EQ(StoredPreferences::GetInt("HasFreeHint", 0), 0) << "no gift: a level was completed";
    EXPECT_EQ(Root().hintManager->CurrentHintType(), HintType::Amount);
    EXPECT_EQ(Log().Count("Hint Amount :9"), 1);
}

TEST_F(HintManagerStart, WithoutAnInventoryTheOldCountIsKeptForALaterStart) {
    StoredPreferences::SetInt("HintAmount", 7);
    // The scene is loaded without starting the modules, so there is no inventory to take the 7.
    // Zeroing the stored count here would lose the player's hints.
    LoadGameScene();
    EXPECT_EQ(StoredPreferences::GetInt("HintAmount", -1), 7);
    EXPECT_EQ(Root().hintManager->CurrentHintAmount(), 0);
}

class HintPayment : public testing_support::WithRewardedVideo<testing_support::HintLevelTest> {
protected:
    void SetUp() override {
        HintLevelTest::SetUp();
        draw = AddMechanic<game::DrawUtility>("Draw");
        AddHint("Hint_0", {{0, 0, 0}});
        AddHint("Hint_1", {{0, 10, 0}});
        PairHints({draw, AddMechanic<game::DrawUtility>("Draw_1")});
    }
    static int Owned() { return Holdra::GetOwnedQuantity("hints"); }
    bool FirstHintShown() { return IsShown(level->LevelHint->Hints[0]); }

    engine::Ref<game::DrawUtility> draw;
};

TEST_F(HintPayment, TheTypeIsFreeForOwnersAndTheFirstLevelGiftThenOwnedThenRewarded) {
    // The rows fix the order of precedence. With the gift flag at 1, normal level 0 gives Free
    // even though 3 hints are owned, while level 1 or a special chapter ignores the gift. An owned
    // unlimited-hints item gives Free in a special chapter too, ahead of 4 owned hints. Otherwise
    // owned hints give Amount, and none give Rewarded.
    const struct Row {
        const char* name;
        const char* ownedItem;
        int hasFreeHint;
        int levelIndex;
        game::LevelMode mode;
        int owned;
        HintType expected;
    } rows[] = {
        {"gift on the first level", "", 1, 0, game::LevelMode::Normal, 3, HintType::Free},
        {"gift on the second level", "", 1, 1, game::LevelMode::Normal, 0, HintType::Rewarded},
        {"gift in a special chapter", "", 1, 0, game::LevelMode::Special, 2, HintType::Amount},
        {"gift flag other than 1", "", 2, 0, game::LevelMode::Normal, 0, HintType::Rewarded},
        {"owned hints", "", 0, 5, game::LevelMode::Normal, 1, HintType::Amount},
        {"nothing", "", 0, 0, game::LevelMode::Normal, 0, HintType::Rewarded},
        {"unlimited hints", "iap_freeHint", 0, 7, game::LevelMode::Special, 4, HintType::Free},
        {"super no-ads", "iap_superNoAds", 0, 7, game::LevelMode::Normal, 0, HintType::Free},
        {"ultra pack", "iap_ultraPack", 0, 7, game::LevelMode::Normal, 0, HintType::Free},
        {"plain no-ads", "iap_noads", 0, 7, game::LevelMode::Normal, 0, HintType::Rewarded},
    };
    auto& levels = *Root().LevelManager;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        StoredPreferences::SetInt("HasFreeHint", row.hasFreeHint);
        Holdra::SetOwnedQuantity("hints", row.owned);
        const std::string item = row.ownedItem;
        if (!item.empty()) Holdra::AddItem(item, 1);
        // Both indexes get the row's value, so the special-chapter row with index 0 loses the gift
        // through its mode alone.
        levels.currentLevelIndex = row.levelIndex;
        levels.currentSpecialChapterLevelIndex = row.levelIndex;
        levels.currentLevelMode = row.mode;
        // This starts as Free, so in the rows that expect Free it is the raise count that proves
        // the callback ran.
        HintType raised = HintType::Free;
        int raises = 0;
        Manager().onSetHintType = [&](HintType type) {
            raised = type;
            ++raises;
        };
        Manager().SetHintType();
        EXPECT_EQ(Manager().CurrentHintType(), row.expected);
        EXPECT_EQ(raises, 1);
        EXPECT_EQ(raised, row.expected);
        // The callback captures locals of this loop pass by reference and must be gone before they
        // are.
        Manager().onSetHintType = nullptr;
        // A pack left in the inventory would turn the following rows into Free.
        if (!item.empty()) Holdra::RemoveItem(item, 1);
    }
}

TEST_F(HintPayment, AFreeHintOfAnOwnerAlsoClearsTheGift) {
    Holdra::AddItem("iap_freeHint", 1);
    StoredPreferences::SetInt("HasFreeHint", 1);
    // Level index 3 rules the gift out, so the Free type comes from the owned item, yet using the
    // hint still resets the gift flag.
    Root().LevelManager->currentLevelIndex = 3;
    Manager().SetHintType();
    Manager().UseHint();
    EXPECT_TRUE(FirstHintShown());
    EXPECT_EQ(StoredPreferences::GetInt("HasFreeHint", -1), 0);
}

TEST_F(HintPayment, UseHintPaysByTheKeptTypeNotANewDecision) {
    Holdra::SetOwnedQuantity("hints", 2);
    StoredPreferences::SetInt("HasFreeHint", 0);
    Manager().SetHintType();
    ASSERT_EQ(Manager().CurrentHintType(), HintType::Amount);
    Holdra::AddItem("iap_freeHint", 1); // Owned since, but not decided again.
    int subtracts = 0;
    engine::ScopedSubscription subtracted(Manager().onSubtractHint, [&] { ++subtracts; });
    Manager().UseHint();
    // Deciding again would have given Free because of the new item. The subtract event shows that
    // the kept Amount type was charged.
    EXPECT_EQ(subtracts, 1);
    EXPECT_TRUE(FirstHintShown());
}

TEST_F(HintPayment, AWatchedVideoPaysTheHintAndTheDoubleHintItemAddsOne) {
    // A fatal assertion inside a helper only leaves that helper, so the macro is what stops this
    // test if no video gets loaded.
    ASSERT_NO_FATAL_FAILURE(LoadRewardedVideo());
    StoredPreferences::SetInt("HasFreeHint", 0);
    Holdra::AddItem("x2Hints", 1);
    Manager().SetHintType();
    ASSERT_EQ(Manager().CurrentHintType(), HintType::Rewarded);
    int rewardedHints = 0;
    engine::ScopedSubscription rewarded(Manager().onHintGetByRewarded, [&] { ++rewardedHints; });
    Manager().UseHint();
    EXPECT_TRUE(FirstHintShown());
    EXPECT_EQ(rewardedHints, 1);
    // The player starts with no hints and the shown one is paid by the video, so the single owned
    // hint can come only from the x2Hints item.
    EXPECT_EQ(Owned(), 1) << "the double-hint bonus";
}

TEST_F(HintPayment, NoVideoShowsNoHintAndTheNextShownHintStillCountsAsRewarded) {
    StoredPreferences::SetInt("HasFreeHint", 0);
    Manager().SetHintType();
    ASSERT_EQ(Manager().CurrentHintType(), HintType::Rewarded);
    int rewardedHints = 0;
    engine::ScopedSubscription rewarded(Manager().onHintGetByRewarded, [&] { ++rewardedHints; });
    // No video was loaded, so the Rewarded path ends in the message panel with neither a hint nor
    // a rewarded event.
    Manager().UseHint();
    EXPECT_FALSE(FirstHintShown());
    EXPECT_TRUE(Ui().MessagePanel->IsShown()) << "NO_ADS_NOW";
    EXPECT_EQ(rewardedHints, 0);

    // One owned hint makes the next decision Amount. That hint is shown without a video, but the
    // rewarded event is still raised for it.
    Holdra::SetOwnedQuantity("hints", 1);
    Manager().SetHintType();
    Manager().UseHint();
    EXPECT_TRUE(FirstHintShown());
    EXPECT_EQ(rewardedHints, 1) << "the flag of the unwatched video stayed set";
}

TEST_F(HintPayment, AddedHintsGoToTheInventoryAndRefreshTheCount) {
    int updates = 0;
    engine::ScopedSubscription updated(Manager().onUpdateText, [&] { ++updates; });
    Manager().AddHint(3);
    EXPECT_EQ(Owned(), 3);
    EXPECT_EQ(updates, 1);
    Manager().RemoveHint(2);
    // Adding 3 and removing 2 leaves 1, read back through the manager instead of the inventory.
    EXPECT_EQ(Manager().CurrentHintAmount(), 1);
}

TEST_F(HintPayment, AHintCanBeActivatedWhileTheLevelHasALiveHint) {
    EXPECT_TRUE(Manager().CanActivateHint());
    level->LevelHint->KillAll();
    EXPECT_FALSE(Manager().CanActivateHint());
    // An empty level reference stands for no level in play, and the question must then answer
    // false instead of reaching into a level.
    Root().LevelManager->CurrentCreator->SetCurrentLevel({});
    EXPECT_FALSE(Manager().CanActivateHint()) << "no level in play";
}

TEST_F(HintPayment, UsingAHintWithoutALevelSpendsItAndShowsNothing) {
    StoredPreferences::SetInt("HasFreeHint", 1);
    Manager().SetHintType();
    Root().LevelManager->CurrentCreator->SetCurrentLevel({});
    int closes = 0;
    engine::ScopedSubscription closed(Manager().onCloseHintButton, [&] { ++closes; });
    Manager().UseHint();
    // Even with no level to show a hint in, the button is closed once and the gift flag goes from
    // 1 to 0.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(StoredPreferences::GetInt("HasFreeHint", -1), 0);
}

} // namespace
