// The bar toward the mission's start level: what each load and completion shows.

#include "game/features/mission/PreChristmasEventManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIManager.h"
#include "game/features/mission/PreChristmasEventBar.h"
#include "game/features/mission/PreChristmasInfoPanel.h"
#include "tests/game/features/mission/MissionFixture.h"

namespace {

using game::CurrentLevelType;
using game::LevelMode;

// Checks when the bar toward the start level is shown and which numbers it carries. A test first
// puts the index and mode on the level manager and then reports a load or a completion, because
// the bar takes its numbers from the level manager at that moment. A completion changes the bar
// only after its delay, so the tests step game time to either side of it. The start level is 5
// unless a test serves another.
class PreChristmasEventManagerTest : public testing_mission::MissionTest {
protected:
    game::PreChristmasEventManager& Manager() { return *Root().PreChristmasEventManager; }
    game::PreChristmasEventBar& Bar() { return *Ui().PreChristmasEventBar; }
    /// Loads as the hub does, with the level manager's index at `indexRead`.
    void LoadReading(int indexRead, LevelMode mode = LevelMode::Normal) {
        Levels().currentLevelIndex = indexRead;
        Levels().currentLevelMode = mode;
        Manager().OnLevelLoadedWithType(mode == LevelMode::Normal ? CurrentLevelType::Normal
                                                                  : CurrentLevelType::Special);
    }
    void ExpectBar(const std::string& current, const std::string& start, float fill) {
        // A failed ASSERT leaves only this helper, sparing the text checks on a hidden bar; the
        // calling test goes on.
        ASSERT_TRUE(Bar().IsObjectActive());
        EXPECT_EQ(Bar()._currentLevelText->GetText(), current);
        EXPECT_EQ(Bar()._christmasEventStartLevel->GetText(), start);
        EXPECT_FLOAT_EQ(Bar()._fillImage->FillAmount(), fill);
    }
};

TEST_F(PreChristmasEventManagerTest, ShowsTheIndexReadAtEachLoadAndTheNextOneAfterACompletion) {
    Start();
    ASSERT_TRUE(RunUntilLevelPlays());
    {
        SCOPED_TRACE("the first load after the start reads 0");
        ExpectBar("0", "5", 0.f);
    }
    LoadReading(3);
    ExpectBar("3", "5", 0.6f);

    LoadReading(4);
    // The delay is 1 second: at 0.9 the bar still shows the index that was loaded, and at 1.1 it
    // has moved on to 5 of 5.
    Manager().CompleteLevelWithDuration(LevelMode::Normal, 1.f);
    RunFor(0.9f);
    ExpectBar("4", "5", 0.8f);
    RunFor(0.2f);
    ExpectBar("5", "5", 1.f);
    // A load shows the index it reads, even when that is lower than what the completion had just
    // shown.
    LoadReading(4);
    ExpectBar("4", "5", 0.8f);
    // Index 5 has reached the start level, so there is nothing left to count toward and the bar
    // goes away.
    LoadReading(5);
    EXPECT_FALSE(Bar().IsObjectActive());
}

TEST_F(PreChristmasEventManagerTest, SpecialLevelsHideTheBarAndTheirCompletionChangesNothing) {
    Start();
    ASSERT_TRUE(RunUntilLevelPlays());
    LoadReading(2, LevelMode::Special);
    EXPECT_FALSE(Bar().IsObjectActive());
    Manager().CompleteLevelWithDuration(LevelMode::Special, 1.f);
    // Waits past the 1 second delay, so that a late update would be caught too.
    RunFor(1.1f);
    EXPECT_FALSE(Bar().IsObjectActive());

    LoadReading(2);
    ExpectBar("2", "5", 0.4f);
    // Only the mode changes here, without a load, so the bar is still up. Had the completion
    // counted, it would read 3 of 5.
    Levels().currentLevelMode = LevelMode::Special;
    Manager().CompleteLevelWithDuration(LevelMode::Special, 1.f);
    RunFor(1.1f);
    ExpectBar("2", "5", 0.4f);
}

TEST_F(PreChristmasEventManagerTest, AnOfflineLoadHidesTheBarUntilTheNextStart) {
    Start();
    ASSERT_TRUE(RunUntilLevelPlays());
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // Raised on the hub instead of calling the manager, so the test covers what still reaches the
    // manager after the offline load.
    Hub().OnLevelLoadedWithType.Raise(CurrentLevelType::Normal);
    EXPECT_FALSE(Bar().IsObjectActive());
    engine::Application::SetInternetReachability(
        engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Online again with index 2, a load that would otherwise show 2 of 5. Neither this load nor
    // the completion after it brings the bar back.
    Levels().currentLevelIndex = 2;
    Hub().OnLevelLoadedWithType.Raise(CurrentLevelType::Normal);
    game::LevelBase::OnShowNextLevelPanelWithLevelType().Raise(LevelMode::Normal, 0.5f);
    // Outlasts the completion's 0.5 second delay.
    RunFor(1.f);
    EXPECT_FALSE(Bar().IsObjectActive());
}

TEST_F(PreChristmasEventManagerTest, WithTheSwitchOffTheBarStaysHidden) {
    Start({{"IsQuimblyMissionActive", false}});
    ASSERT_TRUE(RunUntilLevelPlays());
    EXPECT_FALSE(Bar().IsObjectActive());
}

TEST_F(PreChristmasEventManagerTest, TheInfoPanelGrowsInNamingTheStartLevelAndShrinksAway) {
    Start({{"QuimblyMissionStartLevel", 12}});
    auto& panel = *Ui().PreChristmasInfoPanel;
    Manager().OpenPreChristmasInfoPanel();
    EXPECT_TRUE(panel.IsObjectActive());
    EXPECT_EQ(panel._headerText->GetText(), "The 'Quimbly Mission' will start at Level 12");
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(panel.GetTransform()->LocalScale().x, 1.f);
    // Closing is animated: the panel's object stays active at 0.4 seconds and is switched off by
    // 0.6, once the shrinking is over.
    panel.CloseMenu();
    RunFor(0.4f);
    EXPECT_TRUE(panel.IsObjectActive());
    RunFor(0.2f);
    EXPECT_FALSE(panel.IsObjectActive());
}

} // namespace
