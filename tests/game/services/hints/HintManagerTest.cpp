#include "game/services/hints/HintManager.h"

#include "engine/storage/StoredPreferences.h"
#include "game/levels/mechanics/DrawUtility.h"
#include "tests/support/HintsFixture.h"

#include <string>

namespace {

using engine::StoredPreferences;
using game::HintType;

class HintManagerStart : public testing_support::GameSceneTest {};

TEST_F(HintManagerStart, AFreshInstallGetsTheFirstLevelFreeHint) {
    LoadGameScene();
    EXPECT_EQ(StoredPreferences::GetInt("HasFreeHint", 0), 1);
    EXPECT_EQ(Root().hintManager->CurrentHintType(), HintType::Free);
    EXPECT_EQ(Log().Count("Hint Amount :0"), 1);
}

TEST_F(HintManagerStart, APlayerWhoCompletedALevelGetsNoGift) {
    StoredPreferences::SetInt("LastPlayedLevelIndex", 4);
    StoredPreferences::SetInt("HintAmount", 7);
    LoadGameScene();
    EXPECT_EQ(StoredPreferences::GetInt("HasFreeHint", 0), 0);
    EXPECT_EQ(Root().hintManager->CurrentHintType(), HintType::Amount);
    EXPECT_EQ(Log().Count("Hint Amount :7"), 1);
}

class HintPayment : public testing_support::HintLevelTest {};

TEST_F(HintPayment, TheTypeIsFreeOnTheFirstLevelOnlyThenOwnedThenRewarded) {
    const struct Row {
        const char* name;
        int hasFreeHint;
        int levelIndex;
        game::LevelMode mode;
        int owned;
        HintType expected;
    } rows[] = {
        {"gift on the first level", 1, 0, game::LevelMode::Normal, 3, HintType::Free},
        {"gift on the second level", 1, 1, game::LevelMode::Normal, 0, HintType::Rewarded},
        {"gift in a special chapter", 1, 0, game::LevelMode::Special, 2, HintType::Amount},
        {"gift flag other than 1", 2, 0, game::LevelMode::Normal, 0, HintType::Rewarded},
        {"owned hints", 0, 5, game::LevelMode::Normal, 1, HintType::Amount},
        {"nothing", 0, 0, game::LevelMode::Normal, 0, HintType::Rewarded},
        {"a negative stored count owns nothing", 0, 0, game::LevelMode::Normal, -3,
         HintType::Rewarded},
    };
    auto& levels = *Root().LevelManager;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        StoredPreferences::SetInt("HasFreeHint", row.hasFreeHint);
        StoredPreferences::SetInt("HintAmount", row.owned);
        levels.currentLevelIndex = row.levelIndex;
        levels.currentSpecialChapterLevelIndex = row.levelIndex;
        levels.currentLevelMode = row.mode;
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
        Manager().onSetHintType = nullptr;
    }
}

TEST_F(HintPayment, AHintCanBeActivatedWhileTheLevelHasALiveHint) {
    auto draw = AddMechanic<game::DrawUtility>("Draw");
    AddHint("Hint_0", {{0, 0, 0}});
    PairHints({draw});
    EXPECT_TRUE(Manager().CanActivateHint());
    level->LevelHint->Kill(draw);
    EXPECT_FALSE(Manager().CanActivateHint());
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
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(StoredPreferences::GetInt("HasFreeHint", -1), 0);
}

} // namespace
