// The level manager's development tools and the mode name of its offer check.
#include "engine/application/Application.h"
#include "engine/log/EngineLog.h"
#include "game/levels/LevelManager.h"
#include "game/levels/assets/LevelCatalog.h"
#include "tests/support/LevelFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using game::LevelManager;
using testing::ElementsAre;
using testing_support::LevelTest;
using Names = std::vector<std::string>;

class LevelManagerToolsTest : public LevelTest {
protected:
    /// The messages of the untagged lines written since the last `Log().Clear()` that start
    /// with `prefix`.
    std::vector<std::string> Lines(const std::string& prefix = "") {
        std::vector<std::string> lines;
        // An empty prefix matches each message, so Lines() without an argument returns the whole
        // untagged log in the order written.
        for (const auto& entry : Log().Entries())
            if (entry.tag.empty() && entry.message.starts_with(prefix))
                lines.push_back(entry.message);
        return lines;
    }
};

TEST_F(LevelManagerToolsTest, TheOfferCheckLogsTheModeByName) {
    StartWithOrder({"LV_1", "JB_2"}, {"LV_10"});
    ASSERT_TRUE(RunUntilLevelPlays());
    for (const auto mode : {game::LevelMode::Normal, game::LevelMode::Special}) {
        Levels().currentLevelMode = mode;
        // Cleared for each mode, so the single line counted below belongs to the mode just set.
        Log().Clear();
        Levels().TryOpenSpecialChapterPopup();
        const std::string expected =
            std::string("currentLevelMode ") + game::LevelModeName(mode) +
            " CheckIsSpecialChapterOfferLevel() " +
            (Levels().CheckIsSpecialChapterOfferLevel() ? "True" : "False");
        EXPECT_EQ(Log().Count(expected), 1) << expected;
    }
    EXPECT_STREQ(game::LevelModeName(game::LevelMode::Normal), "Normal");
    EXPECT_STREQ(game::LevelModeName(game::LevelMode::Special), "Special");
}

TEST_F(LevelManagerToolsTest, FolderNamesTheListLacksGoInAtTheIndexInTheirOrder) {
    struct Row {
        const char* name;
        int index;
        Names expected;
    };
    // Folders 2 and 4 are the ones the list lacks, and they go in as LV_2 and LV_4. The index is
    // held to the list's bounds: 9 acts as the end of the two-entry list and -3 as 0.
    const std::vector<Row> rows{
        {"at the top", 0, {"LV_2", "LV_4", "LV_1", "LV_3"}},
        {"after the first", 1, {"LV_1", "LV_2", "LV_4", "LV_3"}},
        {"past the end appends", 9, {"LV_1", "LV_3", "LV_2", "LV_4"}},
        {"a negative index is the top", -3, {"LV_2", "LV_4", "LV_1", "LV_3"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Made anew for each row, because the call edits the list in place.
        Names names{"LV_1", "LV_3"};
        LevelManager::InsertLevelFolderNames(names, {"1", "2", "3", "4"}, row.index);
        EXPECT_EQ(names, row.expected);
    }
}

TEST_F(LevelManagerToolsTest, TheLevelResourcesFolderNamesAreTheNumbersOfTheLvAssets) {
    const auto folders = LevelManager::LevelResourceFolderNames();
    for (const char* number : {"1", "10", "11", "12"})
        EXPECT_EQ(std::count(folders.begin(), folders.end(), number), 1) << number;
    // The order matters to callers, as InsertLevelFolderNames adds missing names in the order it
    // receives the folders.
    EXPECT_TRUE(std::is_sorted(folders.begin(), folders.end(), game::NaturalLess));
    // An empty text has no character outside the digits, so find_first_not_of would accept it;
    // emptiness is therefore tested separately.
    for (const auto& folder : folders)
        EXPECT_TRUE(!folder.empty() && folder.find_first_not_of("0123456789") == std::string::npos)
            << folder;
    // Every name they make is a level asset of the catalog.
    const auto keys = game::LevelCatalogKeys();
    for (const auto& folder : folders)
        EXPECT_NE(std::find(keys.begin(), keys.end(), "Level_LV_" + folder), keys.end());
}

TEST_F(LevelManagerToolsTest, CarriageReturnsLeaveEveryName) {
    // The second name has returns inside and doubled at the end, so trimming one last character
    // would not be enough.
    Names names{"LV_1\r", "L\rV_2\r\r", "JB_6"};
    LevelManager::RemoveCarriageReturns(names);
    EXPECT_EQ(names, (Names{"LV_1", "LV_2", "JB_6"}));
}

TEST_F(LevelManagerToolsTest, TheIndexAndTheListAreLogged) {
    Log().Clear();
    // The tool looks for LV_415: it is the third entry here, so index 2 is logged, and the next
    // list lacks it, so -1 is. No scene is loaded, since these functions are static and work on
    // the list they are given.
    LevelManager::LogLevelIndex({"LV_1", "JB_2", "LV_415"});
    LevelManager::LogLevelIndex({"LV_1"});
    LevelManager::LogLevelList({"LV_1", "JB_2"});
    // An empty list still writes one line with an empty message, which is the last element
    // expected below.
    LevelManager::LogLevelList({});
    EXPECT_THAT(Lines(), ElementsAre("level id: LV_415 index : 2", "level id: LV_415 index : -1",
                                     "1. : LV_1,\n2. : JB_2,\n", ""));
}

TEST_F(LevelManagerToolsTest, TheConnectivityWaitIsNotStartedAndWaitsWhileUnreachable) {
    StartWithOrder({"LV_1"}, {"LV_10"});
    ASSERT_TRUE(RunUntilLevelPlays());
    // Checked over the log since the level start, so it must come before the Clear below and
    // before the routine is started by hand.
    EXPECT_EQ(Log().Count("PAD: Check internet"), 0) << "the game never starts it";

    // Set before the routine starts, so that it finds no connection and has to wait.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Log().Clear();
    Levels().StartRoutine(Levels().WaitForInternetConnection());
    RunFor(1.f);
    // One line after a whole second shows that the wait announces itself once, not in each frame
    // it waits.
    EXPECT_THAT(Lines("PAD: "), ElementsAre("PAD: Check internet"));
    engine::Application::SetInternetReachability(
        engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // A single frame is enough for the waiting routine to notice the connection and finish.
    Frame();
    EXPECT_THAT(Lines("PAD: "), ElementsAre("PAD: Check internet", "PAD: Connected to internet"));
}

} // namespace
