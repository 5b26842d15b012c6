/*
 * Drives the streaming manager in a loaded game scene and reads the outcome from hub events,
 * stored preferences and running tweens. The base fixture can load the scene, let its first load
 * pass and only then count events, so a test sees what its own calls cause. Timing tests stop just
 * before and just after a moment, or change state during a wait to show when it is read. The lap
 * fixtures put a remote order in place before the scene loads, then step the first frame
 * themselves, because the lap is decided once that order arrives.
 */
#include "game/core/StreamingManager.h"

#include "engine/object/Transform.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenRunner.h"
#include "game/features/specials/SpecialLevelChapter.h"
#include "game/levels/LevelManager.h"
#include "game/levels/complete/ClapperBoard.h"
#include "game/levels/complete/FxPanel.h"
#include "game/levels/order/LevelOrder_AB.h"
#include "sdk/remote/RemoteValues.h"
#include "tests/support/GameSceneFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using game::ClapperBoardType;
using game::GameState;

/// The game scene with counters on the flow's hub events.
class Flow : public testing_support::GameSceneTest {
public:
    // Public because the row lambdas below reach it through a Flow&: a test derived from Flow may
    // not use protected members through a reference to its base.
    game::StreamingManager& Streaming() { return *Root().StreamingManager; }
    game::LevelManager& Levels() { return *Root().LevelManager; }

protected:
    void TearDown() override {
        // Before the engine goes, with the hub they refer to.
        subscriptions.clear();
        // Remote values are static, so an order set by one test would otherwise carry over to the
        // next.
        sdk::RemoteValues::Clear();
        GameSceneTest::TearDown();
    }

    /// Starts the scene, lets its first load settle and counts the hub's events from then on.
    void Start() {
        StartGameScene();
        RunFor(1.f);
        auto& hub = Hub();
        subscriptions.emplace_back(hub.OnShowNextLevelPanel, [this] { ++panelEvents; });
        subscriptions.emplace_back(hub.OnLoadLevelAsset, [this] { ++loads; });
        subscriptions.emplace_back(hub.OnLevelTransitionCompleted, [this] { ++transitions; });
        subscriptions.emplace_back(Root().OnLevelCompleted, [this] { ++levelCompleted; });
    }

    /// The board of that type in the effects panel.
    engine::Ref<game::ClapperBoard> Board(ClapperBoardType type) {
        for (const auto& board : Ui().FxPanel->clapperBoards) {
            if (board->GetClapperBoardType() == type) return board;
        }
        return {};
    }

    int panelEvents = 0;
    int loads = 0;
    int transitions = 0;
    int levelCompleted = 0;
    std::vector<engine::ScopedSubscription> subscriptions;
};

TEST_F(Flow, TheSceneStartShowsTheGameAndStartsALoad) {
    // Loading alone leaves the game on the home page; the first frame starts it. Subscribing
    // between the two catches that first load, which Start() would let pass.
    LoadGameScene();
    EXPECT_EQ(Root().StreamingManager->GetGameState(), GameState::HomePage);
    int loadsAtStart = 0;
    engine::ScopedSubscription count(Hub().OnLoadLevelAsset, [&] { ++loadsAtStart; });
    Frame();
    EXPECT_EQ(Root().StreamingManager->GetGameState(), GameState::GameIn);
    EXPECT_EQ(loadsAtStart, 1);
}

TEST_F(Flow, TheTransitionCompletesNineTenthsOfASecondAfterTheStart) {
    Start();
    Streaming().StartMovie();
    RunFor(0.85f);
    EXPECT_EQ(transitions, 0);
    RunFor(0.1f);
    EXPECT_EQ(transitions, 1);
}

TEST_F(Flow, TheNextLevelPanelOpensAfterTheDelayOnlyWhileTheSameLevelIsInGame) {
    const struct Row {
        const char* name;
        std::function<void(Flow&)> meanwhile;
        int events;
    } rows[] = {
        {"same level", [](Flow&) {}, 1},
        {"another level", [](Flow& t) { t.Levels().currentLevelId = "8"; }, 0},
        {"home page", [](Flow& t) { t.Streaming().gameState = GameState::HomePage; }, 0},
    };
    Start();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Streaming().gameState = GameState::GameIn;
        Levels().currentLevelId = "7";
        panelEvents = 0;
        Streaming().ShowNextLevelPanel("7", 2.f);
        RunFor(1.9f);
        EXPECT_EQ(panelEvents, 0);
        // The state changes 0.1 s before the panel is due and still decides, so it is read when
        // the delay ends and not when the call is made.
        row.meanwhile(*this);
        RunFor(0.2f);
        EXPECT_EQ(panelEvents, row.events);
        EXPECT_FLOAT_EQ(game::StreamingManager::completionDelay, 2.f);
    }
}

TEST_F(Flow, GoingHomeBeforeTheDelayOpensNoPanel) {
    Start();
    Levels().currentLevelId = "7";
    Streaming().ShowNextLevelPanel("7", 2.f);
    RunFor(1.f);
    Streaming().ShowHomePage();
    RunFor(2.f);
    EXPECT_EQ(panelEvents, 0);
}

TEST_F(Flow, ASecondCompletionReplacesThePendingPanelWithItsOwnDelay) {
    Start();
    Levels().currentLevelId = "7";
    Streaming().ShowNextLevelPanel("7", 2.f);
    RunFor(1.f);
    Streaming().ShowNextLevelPanel("7", 3.f);
    // The first call was due at 2 s, the second is due at 1 + 3 = 4 s. This stops at 3.9 s, the
    // next run at 4.1 s, and the last shows that no late event follows.
    RunFor(2.9f);
    EXPECT_EQ(panelEvents, 0) << "the first call's delay has passed, but it was replaced";
    RunFor(0.2f);
    EXPECT_EQ(panelEvents, 1);
    RunFor(3.f);
    EXPECT_EQ(panelEvents, 1);
}

TEST_F(Flow, ThePanelDelayIgnoresTheTimeScale) {
    Start();
    Levels().currentLevelId = "7";
    engine::Time::SetScale(0.f);
    Streaming().ShowNextLevelPanel("7", 1.f);
    RunFor(1.1f);
    engine::Time::SetScale(1.f);
    EXPECT_EQ(panelEvents, 1);
}

TEST_F(Flow, NextPlaysTheClapperAndStartsTheNextLevelAfterItsKindsDelay) {
    const struct Row {
        const char* name;
        std::vector<std::string> list;
        ClapperBoardType board;
        float startDelay;
    } rows[] = {
        {"plain level next", {"LV_1", "SB_2"}, ClapperBoardType::Default, 0.8f},
        {"left-or-right level next", {"LV_1", "LOR_2"}, ClapperBoardType::Lor, 1.0f},
    };
    Start();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Levels().LevelPrefabNames = row.list;
        Levels().currentLevelIndex = 0;
        loads = levelCompleted = 0;
        Streaming().ClickNextLevelBtn();
        auto board = Board(row.board);
        ASSERT_TRUE(board);
        EXPECT_TRUE(engine::TweenRunner::Current().IsTweening(board->Sprite));
        // Stops at 0.7 s, 0.85 s and 1.1 s after the press. The completion event falls before the
        // second stop for both kinds; the load does so only in the 0.8 s row, while the 1.0 s row
        // has it by the third.
        RunFor(0.7f);
        EXPECT_EQ(loads, 0);
        EXPECT_EQ(levelCompleted, 0);
        RunFor(0.15f);
        EXPECT_EQ(levelCompleted, 1);
        EXPECT_EQ(loads, row.startDelay < 0.85f ? 1 : 0);
        RunFor(0.25f);
        EXPECT_EQ(loads, 1);
        EXPECT_EQ(levelCompleted, 1);
        RunFor(1.f);
    }
}

TEST_F(Flow, TheTransitionTimingOfTheLevelAfterTheLastOneComesFromTheBackupList) {
    Start();
    Levels().LevelPrefabNames = {"LV_1", "LV_2"};
    Levels().backupLevelsPrefabNames = {"LV_5", "LOR_6"};
    // Index 1 is the last of two entries, so the next level is past the end. Lap 0 becomes 1 and
    // picks LOR_6; entry 0 or the main list would give the default board.
    Levels().currentLevelIndex = 1;
    Levels().SetCurrentLoopIndex(0);
    Streaming().CheckAndPlayNewLevel();
    EXPECT_TRUE(engine::TweenRunner::Current().IsTweening(Board(ClapperBoardType::Lor)->Sprite))
        << "the first lap plays backup entry 1";
}

TEST_F(Flow, NextAfterACompletedChapterReturnsToNormalModeWithoutALap) {
    Start();
    auto chapter = std::make_shared<game::SpecialLevelChapter>();
    chapter->chapterPrompt = "FlowChapter";
    chapter->specialLevelids = {"LV_1"};
    chapter->SetCompletedLevelNumber(1);
    Hub().SetLevelTypeToSpecial(chapter);
    ASSERT_EQ(Levels().currentLevelMode, game::LevelMode::Special);
    int normals = 0;
    engine::ScopedSubscription count(Hub().OnSetLevelTypeToNormal, [&] { ++normals; });
    // Puts the progress past the list, where an ordinary start adds a lap; without this the
    // unchanged count below would prove nothing.
    Levels().SetLastPlayedLevelIndex(static_cast<int>(Levels().LevelPrefabNames.size()) + 3);
    const int laps = Levels().CurrentLoopIndex();
    Streaming().ClickNextLevelBtn();
    EXPECT_EQ(normals, 1);
    EXPECT_TRUE(Streaming().isSpecialCompleted);
    RunFor(1.f);
    EXPECT_EQ(Levels().CurrentLoopIndex(), laps) << "the chapter's end adds no lap";
    EXPECT_FALSE(Streaming().isSpecialCompleted) << "cleared once the load was set up";
}

/// The lap rule against the fetched order, with the scene's own list longer than it.
class LapRule : public Flow {
protected:
    void SetUp() override {
        Flow::SetUp();
        // Set before the scene loads. The value is a string holding JSON of its own, and its three
        // entries make 2 the last index.
        sdk::RemoteValues::Set(
            nlohmann::json{{"LevelOrderText: 1", R"({"NewList": ["LV_1", "JB_2", "SB_3"]})"}});
    }
};

struct LapRow {
    int lastPlayed;
    int laps;
};

class LapAtSceneStart : public LapRule, public testing::WithParamInterface<LapRow> {};

// The 50 entries tell the two lists apart: measured against them, indices 2 and 40 would not be
// past the end and both rows would give no lap.
TEST_P(LapAtSceneStart, ComparesProgressWithTheFetchedOrder) {
    engine::StoredPreferences::SetInt("LastPlayedLevelIndex", GetParam().lastPlayed);
    LoadGameScene();
    // The scene's default list is far longer than the fetched order.
    Levels().LevelPrefabNames.assign(50, "LV_1");
    Frame();
    RunFor(0.2f);
    EXPECT_EQ(engine::StoredPreferences::GetInt("CurrentLoopIndex", 0), GetParam().laps);
    EXPECT_EQ(Streaming().lastCurrentLoopIndex, GetParam().laps);
}

// With last index 2, progress of -1 or 1 leaves levels to play and 2 leaves none. Index 40 also
// gives one lap: the distance past the end does not count.
INSTANTIATE_TEST_SUITE_P(Flow, LapAtSceneStart,
                         testing::Values(LapRow{-1, 0}, LapRow{1, 0}, LapRow{2, 1}, LapRow{40, 1}));

TEST_F(LapRule, ALapCountsOncePerStartAlsoWhenTwoStartsWaitForTheOrder) {
    engine::StoredPreferences::SetInt("LastPlayedLevelIndex", 2);
    LoadGameScene();
    // A start before the scene's own, both before the order is in: the level manager serves
    // the two with one load.
    Streaming().StartMovie();
    Frame();
    RunFor(0.2f);
    EXPECT_EQ(engine::StoredPreferences::GetInt("CurrentLoopIndex", 0), 1);
    // Nothing was completed in between, so the stored index is still 2 and this start is past the
    // end once more.
    Streaming().StartMovie();
    RunFor(0.1f);
    EXPECT_EQ(engine::StoredPreferences::GetInt("CurrentLoopIndex", 0), 2)
        << "once the order is in, every start past the end adds a lap";
}

TEST_F(LapRule, ComingBackFromTheSpecialLevelsScreenAddsNoLap) {
    engine::StoredPreferences::SetInt("LastPlayedLevelIndex", 2);
    LoadGameScene();
    Frame();
    RunFor(0.2f);
    ASSERT_EQ(engine::StoredPreferences::GetInt("CurrentLoopIndex", 0), 1);
    // Without this flag the same start would raise the count to 2, as in the test before.
    Streaming().SetIsReturningFromSpecialLevelPanel(true);
    Streaming().StartMovie();
    EXPECT_EQ(engine::StoredPreferences::GetInt("CurrentLoopIndex", 0), 1);
}

} // namespace
