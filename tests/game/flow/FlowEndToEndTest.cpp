// The game's road from scene start through a remote order of test levels, their completion,
// the level-complete panel and the next level, on the test level assets.

#include "engine/storage/StoredPreferences.h"
#include "engine/time/Time.h"
#include "game/core/EventManager.h"
#include "game/core/StreamingManager.h"
#include "game/core/data/PlayerData.h"
#include "game/levels/LevelManager.h"
#include "game/levels/complete/NextLevelPanel.h"
#include "tests/support/LevelFixture.h"

#include <string>
#include <vector>

namespace {

/// The test levels with counters on the hub's road events.
class FlowRoad : public testing_support::LevelTest {
protected:
    void Start(const std::vector<std::string>& order, const std::vector<std::string>& backup) {
        StartWithOrder(order, backup);
        auto& hub = Hub();
        subscriptions.emplace_back(hub.OnShowNextLevelPanel, [this] {
            ++panelEvents;
            panelEventAt = engine::Time::Elapsed();
        });
        subscriptions.emplace_back(hub.OnPanelShown, [this] {
            // The event carries no panel, so IsShown decides whether it was this one. Zero stands
            // for not yet shown, which keeps the time of the first showing and ignores later ones.
            if (Ui().NextLevelPanel->IsShown() && !panelShownAt) {
                panelShownAt = engine::Time::Elapsed();
            }
        });
        subscriptions.emplace_back(hub.OnPlayScreen,
                                   [this] { playedAt = engine::Time::Elapsed(); });
    }
    void TearDown() override {
        // Released before the base tears the scene down, while the hub behind the subscriptions
        // still exists.
        subscriptions.clear();
        LevelTest::TearDown();
    }

    game::NextLevelPanel& Panel() { return *Ui().NextLevelPanel; }

    /// Runs until a level other than `previous` has been initialised, at most 5 s.
    bool RunUntilNewLevelPlays(const engine::Ref<testing_support::TestTapLevel>& previous) {
        // Three hundred frames are the 5 s, at 60 frames a second.
        for (int frame = 0; frame < 300; ++frame) {
            const auto level = CurrentTestLevel();
            // Compares the objects, not their names, so a replay of the same level counts as new.
            // The initializeCount test skips a level that exists but is not set up yet.
            if (level && level != previous && level->initializeCount > 0) return true;
            Frame();
        }
        return false;
    }

    /// Taps the running level, waits for the panel and presses next; answers the next level's
    /// object name once it plays.
    std::string CompleteAndGoNext() {
        // Taken before the press, as the current level changes afterwards. EXPECT is used in this
        // function because gtest's ASSERT macros need one that returns void.
        const auto previous = CurrentTestLevel();
        EXPECT_TRUE(TapLevel());
        // One second for the completion's delay, then 0.8 s to cover the 0.75 s between the panel
        // event and the panel itself.
        RunFor(1.f + 0.8f);
        EXPECT_TRUE(Panel().IsShown()) << CurrentLevelObjectName();
        Panel().ClickGoNextLevelBtn();
        EXPECT_TRUE(RunUntilNewLevelPlays(previous));
        return CurrentLevelObjectName();
    }

    int panelEvents = 0;
    float panelEventAt = 0.f;
    float panelShownAt = 0.f;
    float playedAt = 0.f;
    std::vector<engine::ScopedSubscription> subscriptions;
};

TEST_F(FlowRoad, PlaysTheRemoteOrderThenTheBackupListFromTheEntryTheLapRulePicks) {
    Start({"LV_1", "JB_2", "SB_3"}, {"LV_10", "LV_11", "LV_12"});
    ASSERT_TRUE(RunUntilLevelPlays());
    std::vector<std::string> played{CurrentLevelObjectName()};
    // Three levels come from the order; after that the picks match the lap count modulo the backup
    // size: 1 % 3 gives LV_11, 2 % 3 LV_12 and 3 % 3 LV_10.
    for (int i = 0; i < 5; ++i) played.push_back(CompleteAndGoNext());
    // The first lap plays backup entry 1, each later start one entry on.
    EXPECT_EQ(played, (std::vector<std::string>{"Level_LV_1", "Level_JB_2", "Level_SB_3",
                                                "Level_LV_11", "Level_LV_12", "Level_LV_10"}));
    EXPECT_EQ(engine::StoredPreferences::GetInt("CurrentLoopIndex", 0), 3);
    // Five levels were completed and the sixth is only running, so the stored index is 4. It
    // counts on past the three entries of the order instead of starting again.
    EXPECT_EQ(engine::StoredPreferences::GetInt("LastPlayedLevelIndex", -1), 4);
    EXPECT_EQ(game::PlayerData::CurrentLevelId(), 1 + 6) << "one count per load";
}

TEST_F(FlowRoad, AJBLevelStartsWithoutTheCreationWait) {
    Start({"LV_1", "JB_2", "SB_3"}, {"LV_10"});
    ASSERT_TRUE(RunUntilLevelPlays());
    // The two windows start 0.55 s apart, so a wait added to JB_2 or lost from SB_3 fails its row.
    const struct Row {
        const char* level;
        float minimum;
        float maximum;
    } rows[] = {{"Level_JB_2", 0.8f, 0.9f}, {"Level_SB_3", 1.35f, 1.45f}};
    // Each row continues from the level the row before ended in: LV_1 leads to JB_2, and JB_2 to
    // SB_3. The rows therefore cannot be reordered.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.level);
        ASSERT_TRUE(TapLevel());
        RunFor(1.8f);
        ASSERT_TRUE(Panel().IsShown());
        const float pressedAt = engine::Time::Elapsed();
        const auto previous = CurrentTestLevel();
        Panel().ClickGoNextLevelBtn();
        ASSERT_TRUE(RunUntilNewLevelPlays(previous));
        EXPECT_EQ(CurrentLevelObjectName(), row.level);
        // 0.8 s to the start, a frame or two for the asset, then the creator's wait.
        EXPECT_GE(playedAt - pressedAt, row.minimum);
        EXPECT_LE(playedAt - pressedAt, row.maximum);
    }
}

TEST_F(FlowRoad, ACompletionRaisesThePanelEventAfterItsDelayAndShowsThePanelThreeQuartersLater) {
    Start({"LV_1", "JB_2"}, {"LV_10"});
    ASSERT_TRUE(RunUntilLevelPlays());
    CurrentTestLevel()->CompleteByTime(2.f);
    const float completedAt = engine::Time::Elapsed();
    RunFor(3.f);
    EXPECT_EQ(panelEvents, 1);
    EXPECT_NEAR(panelEventAt - completedAt, 2.f, 0.05f);
    EXPECT_NEAR(panelShownAt - panelEventAt, 0.75f, 0.05f);
    EXPECT_EQ(engine::StoredPreferences::GetInt("LastPlayedLevelIndex", -1), 0);
}

TEST_F(FlowRoad, TwoCompletionsGiveOnePanelAtTheLaterCallsDelay) {
    Start({"LV_1", "JB_2"}, {"LV_10"});
    ASSERT_TRUE(RunUntilLevelPlays());
    CurrentTestLevel()->CompleteByTime(2.f);
    RunFor(0.5f);
    CurrentTestLevel()->CompleteByTime(3.f);
    const float secondAt = engine::Time::Elapsed();
    // The first call would raise its event 1.5 s after the second call, the second 3 s after it.
    // Running 5 s passes both moments, so a leftover event would be counted.
    RunFor(5.f);
    EXPECT_EQ(panelEvents, 1);
    EXPECT_NEAR(panelEventAt - secondAt, 3.f, 0.05f);
}

TEST_F(FlowRoad, GoingHomeBeforeTheDelayShowsNoPanel) {
    Start({"LV_1", "JB_2"}, {"LV_10"});
    ASSERT_TRUE(RunUntilLevelPlays());
    CurrentTestLevel()->CompleteByTime(2.f);
    RunFor(1.f);
    Root().StreamingManager->ShowHomePage();
    RunFor(3.f);
    EXPECT_EQ(panelEvents, 0);
    EXPECT_FALSE(Panel().IsShown());
}

TEST_F(FlowRoad, ThePanelShowsOnlyWhileTheSameLevelIsInPlay) {
    Start({"LV_1", "JB_2"}, {"LV_10"});
    ASSERT_TRUE(RunUntilLevelPlays());
    ASSERT_TRUE(TapLevel());
    RunFor(1.1f);
    ASSERT_EQ(panelEvents, 1);
    // The event came within 1.1 s but the panel is due 0.75 s after it, so the id changes in the
    // gap. The level has to be checked again after the event for the panel to stay hidden.
    Levels().currentLevelId = "99";
    RunFor(1.f);
    EXPECT_FALSE(Panel().IsShown());
}

TEST_F(FlowRoad, ReplayKeepsTheLevelAndItsProgress) {
    Start({"LV_1", "JB_2", "SB_3"}, {"LV_10"});
    ASSERT_TRUE(RunUntilLevelPlays());
    ASSERT_TRUE(TapLevel());
    RunFor(1.8f);
    const int countBefore = game::PlayerData::CurrentLevelId();
    const auto previous = CurrentTestLevel();
    Panel().ClickGoReplayLevelBtn();
    ASSERT_TRUE(RunUntilNewLevelPlays(previous));
    EXPECT_EQ(CurrentLevelObjectName(), "Level_LV_1");
    EXPECT_EQ(Levels().currentLevelIndex, 0);
    EXPECT_EQ(game::PlayerData::CurrentLevelId(), countBefore) << "a replay is no new level";
    EXPECT_EQ(CompleteAndGoNext(), "Level_JB_2");
}

TEST_F(FlowRoad, ALeftOrRightLevelNextWaitsOneSecondBeforeItStarts) {
    Start({"LV_1", "LOR_4"}, {"LV_10"});
    ASSERT_TRUE(RunUntilLevelPlays());
    int loads = 0;
    engine::ScopedSubscription count(Hub().OnLoadLevelAsset, [&] { ++loads; });
    ASSERT_TRUE(TapLevel());
    RunFor(1.8f);
    const auto previous = CurrentTestLevel();
    Panel().ClickGoNextLevelBtn();
    // Checks just before and just after the second: no load at 0.95 s, one at 1.05 s. At the 0.8 s
    // of a plain level the first check would fail.
    RunFor(0.95f);
    EXPECT_EQ(loads, 0);
    RunFor(0.1f);
    EXPECT_EQ(loads, 1);
    ASSERT_TRUE(RunUntilNewLevelPlays(previous));
    EXPECT_EQ(CurrentLevelObjectName(), "Level_LOR_4");
}

/// Data and timing from outside that must not leave the screen empty.
using FlowRobustness = FlowRoad;

TEST_F(FlowRobustness, ASecondStartWhileALoadIsInFlightStillEndsWithOneLevelInPlay) {
    Start({"LV_1", "JB_2", "SB_3"}, {"LV_10"});
    ASSERT_TRUE(RunUntilLevelPlays());
    const auto previous = CurrentTestLevel();
    ASSERT_TRUE(TapLevel());
    RunFor(1.8f);
    Panel().ClickGoReplayLevelBtn();
    RunFor(0.85f);
    // The start is in flight (the asset is loading or the creator waits): start again.
    Root().StreamingManager->StartMovie();
    RunFor(0.1f);
    Root().StreamingManager->StartMovie();
    ASSERT_TRUE(RunUntilNewLevelPlays(previous));
    // Lets starts that are still pending finish, so the checks below see the level that stays and
    // not merely the first to appear.
    RunFor(2.f);
    ASSERT_TRUE(CurrentTestLevel());
    EXPECT_EQ(CurrentLevelObjectName(), "Level_LV_1");
    EXPECT_TRUE(CurrentTestLevel()->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(CompleteAndGoNext(), "Level_JB_2");
}

TEST_F(FlowRobustness, AStoredIndexPastTheListPlaysTheBackupList) {
    // Set before Start, because the lap is counted at the scene start. Index 40 lies past the
    // three entries, yet adds one lap: 1 % 2 picks LV_11, and at the next start 2 % 2 picks LV_10.
    engine::StoredPreferences::SetInt("LastPlayedLevelIndex", 40);
    Start({"LV_1", "JB_2", "SB_3"}, {"LV_10", "LV_11"});
    ASSERT_TRUE(RunUntilLevelPlays());
    EXPECT_EQ(CurrentLevelObjectName(), "Level_LV_11") << "one lap at the scene start";
    EXPECT_EQ(CompleteAndGoNext(), "Level_LV_10");
}

TEST_F(FlowRobustness, AnEmptyBackupListPlaysTheMainListAgain) {
    Start({"LV_1", "JB_2"}, {});
    ASSERT_TRUE(RunUntilLevelPlays());
    EXPECT_EQ(CompleteAndGoNext(), "Level_JB_2");
    // The order is used up and there is no backup entry to take. The test asks only that some
    // level plays here, and again after the next completion; it does not fix which.
    const std::string past = CompleteAndGoNext();
    EXPECT_FALSE(past.empty()) << "a level plays past the end";
    ASSERT_TRUE(CurrentTestLevel());
    EXPECT_FALSE(CompleteAndGoNext().empty());
}

} // namespace
