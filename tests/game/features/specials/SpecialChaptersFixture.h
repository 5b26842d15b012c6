/*
 * Gives the chapter tests a running game scene with a small chapter set of their own, and counts
 * the events that opening a chapter raises. Start has to come first: it runs until a normal level
 * plays, swaps the set in and only then subscribes, so nothing raised during loading is counted.
 * Chapters are shared pointers, so a test that changes one changes the very object the manager
 * works with.
 */
#pragma once

#include "engine/storage/StoredPreferences.h"
#include "game/core/EventManager.h"
#include "game/features/mission/ChristmasEventManager.h"
#include "game/features/specials/SpecialLevelsManager.h"
#include "game/services/tracking/UIClickEventsTracker.h"
#include "tests/support/LevelFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

using Chapter = std::shared_ptr<game::SpecialLevelChapter>;

// Fills in only index, prompt and level ids; everything else keeps the chapter's defaults. Tests
// match the prompt inside button names and reported clicks, so it should be unique within a set.
inline Chapter MakeChapter(int index, const std::string& prompt, std::vector<std::string> levels) {
    auto chapter = std::make_shared<game::SpecialLevelChapter>();
    chapter->index = index;
    chapter->chapterPrompt = prompt;
    chapter->specialLevelids = std::move(levels);
    return chapter;
}

/// The game scene on the test levels with a chapter set of its own and counters on what an
/// opening raises.
class SpecialChaptersTest : public LevelTest {
protected:
    void TearDown() override {
        // The handlers write to this fixture, so they are released before the base teardown can
        // raise anything more.
        subscriptions.clear();
        LevelTest::TearDown();
    }

    /// Starts the scene on a normal level and gives the manager `chapters` as its active set.
    void Start(std::vector<Chapter> chapters) {
        StartWithOrder({"LV_1", "LV_10", "LV_11", "LV_12"});
        ASSERT_TRUE(RunUntilLevelPlays());
        auto set = std::make_shared<game::SpecialLevelChaptersData>();
        set->SpecialLevelChapters = std::move(chapters);
        Manager().specialLevelChapters = set;
        // A ScopedSubscription lasts as long as it stays in the vector; a temporary would end at
        // once and count nothing.
        subscriptions.emplace_back(Hub().OnSpecialLevelOpened, [this] { ++opened; });
        subscriptions.emplace_back(Hub().OnResetScreen, [this] { ++resets; });
        subscriptions.emplace_back(Manager().OnUnlockSpecialLevelWithRewarded,
                                   [this] { ++rewardedUnlocks; });
        subscriptions.emplace_back(Root().uiClickEventsTracker->onUIElementClicked,
                                   [this](const std::string& name) { clicks.push_back(name); });
    }
    /// A set of three locked chapters on the test levels.
    void StartWithThreeChapters() {
        Start({MakeChapter(1, "TEST_CHAPTER_A", {"JB_2", "SB_3"}),
               MakeChapter(2, "TEST_CHAPTER_B", {"SB_3"}),
               MakeChapter(3, "TEST_CHAPTER_C", {"LV_10"})});
    }

    game::SpecialLevelsManager& Manager() { return *Root().SpecialLevelsManager; }
    // Takes the position in the set, from 0, not the chapter's own index: with three chapters,
    // ChapterAt(0) has index 1.
    const Chapter& ChapterAt(std::size_t i) { return Manager().GetAllSpecialLevelChapters()[i]; }
    static void SetBonus(int bonus) {
        game::ChristmasEventManager::SetSpecialLevelUnlockBonus(bonus);
    }
    static int Bonus() { return game::ChristmasEventManager::SpecialLevelUnlockBonus(); }

    int opened = 0;
    int resets = 0;
    int rewardedUnlocks = 0;
    std::vector<std::string> clicks;
    // Declared last and so destroyed first, before the counters and the click list that the
    // handlers write to.
    std::vector<engine::ScopedSubscription> subscriptions;
};

} // namespace testing_support
