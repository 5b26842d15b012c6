/*
 * Drives the testers' level jumper in a running game scene: direct jumps, typed numbers, previous
 * and next, the three-finger gesture and the button that clears the preferences. Start has to come
 * first in each test, since it builds the list of 50 levels, finds the jumper and waits for a
 * level to play. A jump takes effect over several frames, so the tests wait with
 * RunUntilLevelPlays before they read the level number.
 */
#include "game/services/testers/StartLevel.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/features/mission/ChristmasEventManager.h"
#include "game/levels/LevelManager.h"
#include "game/services/testers/TesterAccess.h"
#include "tests/support/LevelFixture.h"

#include <gtest/gtest.h>

namespace {

/// A list of 50 levels; the jumper found in the started game scene.
class LevelJumper : public testing_support::LevelTest {
protected:
    void Start(int playing) {
        game::TesterAccess::MarkTesterDevice(true); // the tools are open in every build type
        // The test assets hold four levels; the list repeats them.
        const char* const cycle[] = {"LV_1", "LV_10", "LV_11", "LV_12"};
        std::vector<std::string> order;
        // Level n gets the name at (n - 1) % 4: level 12 has index 11, and 11 % 4 is 3, which
        // gives "LV_12".
        for (int i = 0; i < 50; ++i) order.push_back(cycle[i % 4]);
        StartWithOrder(order);
        ASSERT_TRUE(RunUntilLevelPlays());
        jumper = engine::SceneObject::Find("StartLevel")->GetComponent<game::StartLevel>();
        ASSERT_TRUE(jumper);
        if (playing > 1) {
            // The wanted level is reached with the jumper itself, so a broken jump already fails
            // here.
            jumper->JumpToLevel(playing);
            ASSERT_TRUE(RunUntilLevelPlays());
        }
    }
    // Players count levels from 1, the manager's index from 0.
    int PlayingNumber() { return Levels().CurrentLevelIndex() + 1; }
    // Fingers are numbered from 0, so Release needs the same count as the Touch before it to lift
    // them all.
    void Touch(int fingers) {
        for (int finger = 0; finger < fingers; ++finger)
            engine::Input::InjectPointerDown(finger, engine::Screen::Center());
    }
    void Release(int fingers) {
        for (int finger = 0; finger < fingers; ++finger)
            engine::Input::InjectPointerUp(finger, engine::Screen::Center());
    }
    bool PanelShown() { return jumper->rootPanel->ActiveSelf(); }

    engine::Ref<game::StartLevel> jumper;
};

TEST_F(LevelJumper, JumpingStartsThatLevelAtOnceAndShowsItsName) {
    Start(40);
    EXPECT_EQ(PlayingNumber(), 40);
    jumper->JumpToLevel(12);
    // Read before the level plays: a jump to level 12 (index 11) records the level before it,
    // index 10, as the last one played.
    EXPECT_EQ(Levels().LastPlayedLevelIndex(), 10);
    ASSERT_TRUE(RunUntilLevelPlays());
    EXPECT_EQ(PlayingNumber(), 12);
    EXPECT_EQ(jumper->CurrentLevelName->GetText(), "LV_12");
}

TEST_F(LevelJumper, TypedNumbersPreviousAndNext) {
    Start(5);
    struct Row {
        const char* typed;
        int expected;
    };
    // The rows run on from one another, 5 to 7 to 1 to 9 to 1, so each one has to change the
    // level. Numbers below 1 lead to level 1.
    for (const auto& row : {Row{"7", 7}, Row{"-3", 1}, Row{"9", 9}, Row{"0", 1}}) {
        SCOPED_TRACE(row.typed);
        jumper->InputField->SetText(row.typed);
        jumper->JumpToTypedLevel();
        ASSERT_TRUE(RunUntilLevelPlays());
        EXPECT_EQ(PlayingNumber(), row.expected);
    }
    // "3.5" is refused as a whole and not cut down to 3. Level 1 from the last row stays the
    // current one for the steps below.
    for (const char* typed : {"seven", "", "3.5"}) {
        SCOPED_TRACE(typed);
        jumper->InputField->SetText(typed);
        jumper->JumpToTypedLevel();
        EXPECT_FALSE(RunUntilLevelPlays(1.f)) << "not a whole number: nothing starts";
    }
    jumper->JumpToPreviousLevel();
    ASSERT_TRUE(RunUntilLevelPlays());
    EXPECT_EQ(PlayingNumber(), 1) << "level 1 has no level before it";
    jumper->JumpToNextLevel();
    ASSERT_TRUE(RunUntilLevelPlays());
    EXPECT_EQ(PlayingNumber(), 2);
    // The test has made seven jumps by now, so the event does not count each of them.
    EXPECT_EQ(Root().ChristmasEventManager->LevelPastAfterChristmasEventStarted(), 1);
}

TEST_F(LevelJumper, OnlyThreeFingersHeldTogetherOpenThePanel) {
    Start(1);
    Touch(2);
    Frame();
    Release(2);
    Frame();
    EXPECT_FALSE(PanelShown());
    Touch(3);
    Frame();
    EXPECT_TRUE(PanelShown());
    Release(3);
    Frame();
    // Closing the panel and clearing the flag by hand lets the second gesture start from the same
    // state as the first.
    jumper->rootPanel->SetActive(false);
    jumper->isTouched = false;
    Touch(3);
    Frame();
    Release(3);
    Frame();
    Frame();
    EXPECT_TRUE(PanelShown()) << "held for a frame before the release";
}

TEST_F(LevelJumper, TheDeleteButtonRemovesEveryStoredPreference) {
    Start(1);
    engine::StoredPreferences::SetInt("SomeKey", 4);
    jumper->DeleteAllPreferences();
    EXPECT_FALSE(engine::StoredPreferences::HasKey("SomeKey"));
    // This key is not one the test wrote, so the check shows that the deletion reaches the game's
    // own values too.
    EXPECT_FALSE(engine::StoredPreferences::HasKey("LastPlayedLevelIndex"));
}

} // namespace
