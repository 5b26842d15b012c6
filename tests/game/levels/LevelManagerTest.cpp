/*
 * Drives the level manager in a loaded game scene and checks which level it picks, loads and
 * records. The pick starts from the last completed index: the next entry of the main list plays,
 * and past its end the backup list takes over, stepped by the lap count. The chosen name, such as
 * LV_1, gives a creator and an id. Flow tests serve a remote order and wait until a level plays,
 * while rule tests set the stored index or the manager's fields and call the rule directly. Index,
 * laps and chapter progress are kept in the stored preferences.
 */
#include "game/levels/LevelManager.h"

#include "engine/assets/Addressables.h"
#include "engine/log/EngineLog.h"
#include "engine/storage/StoredPreferences.h"
#include "game/core/EventManager.h"
#include "game/core/data/PlayerData.h"
#include "game/features/leftorright/LevelCreatorLOR.h"
#include "game/features/specials/SpecialLevelChapter.h"
#include "game/levels/complete/NextLevelPanel.h"
#include "game/levels/creators/AssetDeliveryManager.h"
#include "game/levels/order/ChapterOfferRemote_AB.h"
#include "game/levels/order/LevelOrder_AB.h"
#include "tests/support/LevelFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::LevelTest;

// The entries belong to three different series, so a step along the list also changes the creator.
// The ids 1 to 3 do not occur in the backup list, so an id alone shows which list a level came
// from.
const std::vector<std::string> kOrder = {"LV_1", "JB_2", "SB_3"};
const std::vector<std::string> kBackup = {"LV_10", "LV_11", "LV_12"};

class LevelManagerTest : public LevelTest {
protected:
    /// Completes the running level by a tap and lets its completion settle.
    void CompleteRunningLevel() {
        ASSERT_TRUE(TapLevel());
        Frame();
    }
    /// Asks for the next load as the flow does and waits until that level plays.
    void LoadNext() {
        Hub().LoadLevelAsset(game::CurrentLevelType::Normal);
        ASSERT_TRUE(RunUntilLevelPlays());
    }
};

// The stored index is -1 before any completion, so the pick is -1 + 1 = 0. Loading alone does not
// store an index, but it does raise the player's level counter, here to 2.
TEST_F(LevelManagerTest, FirstRunPlaysTheFirstEntryOfTheRemoteOrder) {
    StartWithOrder(kOrder, kBackup);
    ASSERT_TRUE(RunUntilLevelPlays());

    EXPECT_EQ(Levels().LevelPrefabNames, kOrder);
    EXPECT_EQ(CurrentLevelObjectName(), "Level_LV_1");
    EXPECT_EQ(Levels().currentLevelIndex, 0);
    EXPECT_EQ(Levels().currentLevelId, "1");
    EXPECT_TRUE(Levels().CurrentCreator == Levels().LevelCreatorLV);
    EXPECT_EQ(Levels().LastPlayedLevelIndex(), -1) << "nothing completed yet";
    EXPECT_EQ(game::PlayerData::CurrentLevelId(), 2) << "the first load counts";
    EXPECT_FALSE(Levels().IsLevelComplete);
}

// The stored index moves at completion and the current index at the next load: completing entry 0
// stores 0, and the load then picks 0 + 1 = 1, which is JB_2. The counter goes from 2 to 3 with
// that load.
TEST_F(LevelManagerTest, CompletionStoresTheIndexAndTheNextLoadAdvances) {
    StartWithOrder(kOrder, kBackup);
    ASSERT_TRUE(RunUntilLevelPlays());
    CompleteRunningLevel();
    EXPECT_EQ(engine::StoredPreferences::GetInt("LastPlayedLevelIndex", -1), 0);

    LoadNext();
    EXPECT_EQ(CurrentLevelObjectName(), "Level_JB_2");
    EXPECT_EQ(Levels().currentLevelIndex, 1);
    EXPECT_EQ(Levels().currentLevelId, "2");
    EXPECT_TRUE(Levels().CurrentCreator == Levels().LevelCreatorJB);
    EXPECT_EQ(game::PlayerData::CurrentLevelId(), 3);
}

TEST_F(LevelManagerTest, AReplayKeepsTheIndexTheIdAndTheCounter) {
    StartWithOrder(kOrder, kBackup);
    ASSERT_TRUE(RunUntilLevelPlays());
    CompleteRunningLevel();
    ASSERT_TRUE(Ui().NextLevelPanel);
    Ui().NextLevelPanel->ClickGoReplayLevelBtn();
    // Read after the replay click, so the comparison below covers just what the pick itself does
    // to the counter.
    const int counted = game::PlayerData::CurrentLevelId();

    // Completion has already stored index 0, so a normal pick would move on to entry 1. The replay
    // click must hold it at entry 0.
    Levels().SetCurrentCreatorAndLevelId();
    EXPECT_EQ(Levels().currentLevelIndex, 0);
    EXPECT_EQ(Levels().currentLevelId, "1");
    EXPECT_EQ(game::PlayerData::CurrentLevelId(), counted);
}

TEST_F(LevelManagerTest, PastTheEndTheBackupListPlaysOneEntryOnPerLap) {
    StartWithOrder(kOrder, kBackup);
    ASSERT_TRUE(RunUntilLevelPlays());
    // Index 2 is the last of three entries, so each pick below lands on index 3, one past the end.
    Levels().SetLastPlayedLevelIndex(2);
    struct Row {
        int loop;
        const char* id;
    };
    // The backup entry is the lap count modulo the list size: lap 1 gives entry 1 (LV_11), lap 3
    // gives 3 % 3 = 0 (LV_10), and lap 4 is back at entry 1.
    for (const Row row : {Row{1, "11"}, Row{2, "12"}, Row{3, "10"}, Row{4, "11"}}) {
        SCOPED_TRACE(row.loop);
        Levels().SetCurrentLoopIndex(row.loop);
        Levels().SetCurrentCreatorAndLevelId();
        EXPECT_EQ(Levels().currentLevelIndex, 3);
        EXPECT_EQ(Levels().currentLevelId, row.id);
        EXPECT_TRUE(Levels().CurrentCreator == Levels().LevelCreatorLV);
        EXPECT_EQ(Levels().CurrentLevelName(), "") << "no main entry past the end";
    }
}

TEST_F(LevelManagerTest, NamesPickTheirCreatorAndOnlyTheFirstTwoPiecesCount) {
    StartWithOrder({"LV_415_extra_piece", "SB_9", "JB_3", "LOR_12", "XX_5", "LV", "LV_"}, kBackup);
    RunFor(1.f);
    struct Row {
        const char* name;
        engine::Ref<game::LevelCreatorBase> creator;
        const char* id;
    };
    auto& levels = Levels();
    // A name is split at the underscores; the first piece selects the creator and the second is
    // the id, so LV_415_extra_piece still gives 415. An unknown series, or a name without a second
    // piece, leaves both empty. LV_ has a second piece that is empty, so it gets a creator but no
    // id. The creators come from the running scene, so the table is built after the start.
    const Row rows[] = {
        {"LV_415_extra_piece", levels.LevelCreatorLV, "415"},
        {"SB_9", levels.LevelCreatorSB, "9"},
        {"JB_3", levels.LevelCreatorJB, "3"},
        {"LOR_12", levels.LevelCreatorLOR, "12"},
        {"XX_5", {}, ""},
        {"LV", {}, ""},
        {"LV_", levels.LevelCreatorLV, ""},
    };
    for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
        SCOPED_TRACE(rows[i].name);
        // The pick adds one to the stored index, so storing i - 1 selects row i; row 0 stores -1,
        // the value of a fresh start.
        levels.SetLastPlayedLevelIndex(i - 1);
        levels.SetCurrentCreatorAndLevelId();
        EXPECT_TRUE(levels.CurrentCreator == rows[i].creator);
        EXPECT_EQ(levels.currentLevelId, rows[i].id);
    }
    EXPECT_GE(Log().Count("no level creator for the series 'XX'"), 1);
}

TEST_F(LevelManagerTest, ALoadWaitsForTheOrderAndASecondLoadMeanwhileIsDropped) {
    ServeOrder(kOrder);
    LoadGameScene();
    // The scene's own start asks for a load in the first frame; a second request arrives before
    // the order does.
    Frame();
    Hub().LoadLevelAsset(game::CurrentLevelType::Normal);
    ASSERT_TRUE(RunUntilLevelPlays());
    // Gives a wrongly queued second load time to show up before the level objects and the counter
    // are checked.
    RunFor(1.f);

    EXPECT_EQ(CurrentLevelObjectName(), "Level_LV_1");
    EXPECT_EQ(game::PlayerData::CurrentLevelId(), 2) << "one load counted";
    EXPECT_EQ(Log().Count("a level load is already waiting"), 1);
    EXPECT_EQ(engine::SceneObject::FindObjectsOfType<testing_support::TestTapLevel>().size(), 1u);
}

// One unusable remote order: the complete set of remote values to serve and the reason expected in
// the log.
struct BadOrderRow {
    const char* name;
    nlohmann::json values;
    /// Part of the logged reason; empty for a missing value.
    const char* reason;
};

// TEST_P needs a fixture that carries the parameter, so this one derives from LevelTest again
// instead of using LevelManagerTest.
class LevelManagerBadOrderTest : public LevelTest,
                                 public ::testing::WithParamInterface<BadOrderRow> {};

TEST_P(LevelManagerBadOrderTest, FallsBackToTheSceneListAndPlays) {
    sdk::RemoteValues::Set(GetParam().values);
    LoadGameScene();
    // Has to happen between loading the scene and its first frame, because the scene's own start
    // asks for the load in that frame. SB_3 comes first so that the level that plays can be told
    // from the LV_1 in the bad values.
    Levels().LevelPrefabNames = {"SB_3", "LV_1"};
    Frame();
    ASSERT_TRUE(RunUntilLevelPlays());
    // The order counts as fetched after a failure too; a load waits for the order, so otherwise
    // nothing would ever play. The log keeps the cases apart: a fallback writes the error and no
    // completion line.
    EXPECT_TRUE(Levels().IsFetchedLevels());
    EXPECT_EQ(CurrentLevelObjectName(), "Level_SB_3");
    EXPECT_EQ(Log().Count("Could not find remote config value!!"), 1);
    // An empty reason begins with its terminating zero, so rows without a reason skip this check.
    if (GetParam().reason[0]) {
        EXPECT_EQ(Log().Count(GetParam().reason), 1);
    }
    EXPECT_EQ(Log().Count("Completed fetch"), 0);
}

// Each row breaks the order at a later stage: no value, an empty text, text that does not parse, a
// wrong root, a list that is absent, a list without entries and entries of the wrong type. The
// lambda turns the row name into the test name, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    RemoteValues, LevelManagerBadOrderTest,
    ::testing::Values(
        BadOrderRow{"Missing", nlohmann::json::object(), ""},
        BadOrderRow{"Empty", {{"LevelOrderText: 1", ""}}, ""},
        BadOrderRow{
            "NotJson", {{"LevelOrderText: 1", "{\"NewList\": [\"LV_1\""}}, "not valid JSON"},
        BadOrderRow{"NotAnObject", {{"LevelOrderText: 1", "[\"LV_1\"]"}}, "not a JSON object"},
        BadOrderRow{"NoList", {{"LevelOrderText: 1", "{\"Other\": []}"}}, "is not an array"},
        BadOrderRow{"EmptyList", {{"LevelOrderText: 1", "{\"NewList\": []}"}}, "is empty"},
        BadOrderRow{"Numbers", {{"LevelOrderText: 1", "{\"NewList\": [1, 2]}"}}, "not a text"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(LevelManagerTest, AnIndexPastTheListOrAnEmptyBackupListStillPlaysALevel) {
    StartWithOrder(kOrder, {});
    ASSERT_TRUE(RunUntilLevelPlays());

    // The stored place lies past a list that shrank, and no lap was counted.
    Levels().SetLastPlayedLevelIndex(6);
    // Index 6 + 1 = 7 lies past the three main entries, and the lap count is still 0, so backup
    // entry 0 (LV_10) is chosen.
    Levels().backupLevelsPrefabNames = kBackup;
    Levels().SetCurrentCreatorAndLevelId();
    EXPECT_EQ(Levels().currentLevelId, "10") << "the backup list at the lap count";

    // Lapped with no backup list: the main list plays again instead of dividing by zero.
    Levels().backupLevelsPrefabNames.clear();
    Levels().SetCurrentLoopIndex(1);
    Levels().SetCurrentCreatorAndLevelId();
    // The index itself is not wrapped and stays 7; just the lookup is, as 7 % 3 = 1, which names
    // JB_2.
    EXPECT_EQ(Levels().currentLevelIndex, 7);
    EXPECT_EQ(Levels().currentLevelId, "2") << "index 7 of a list of 3";
    EXPECT_GE(Log().Count("the backup level list is empty"), 1);

    // Nothing at all to play: logged, no creator, nothing loads.
    Levels().LevelPrefabNames.clear();
    Levels().SetCurrentCreatorAndLevelId();
    EXPECT_FALSE(Levels().CurrentCreator);
    EXPECT_GE(Log().Count("no level name to play"), 1);
}

TEST_F(LevelManagerTest, AMissingLevelAssetLeavesThePreviousLevelInPlace) {
    StartWithOrder({"LV_1", "LV_9404"}, kBackup);
    ASSERT_TRUE(RunUntilLevelPlays());
    const auto first = Levels().CurrentLevel;
    CompleteRunningLevel();

    Hub().LoadLevelAsset(game::CurrentLevelType::Normal);
    RunFor(1.f);
    // The old level must survive until its successor has loaded. The second check is needed
    // because a reference to a destroyed object tests false, as the reset test below relies on.
    EXPECT_TRUE(Levels().CurrentLevel == first);
    EXPECT_TRUE(first) << "still alive";
    EXPECT_EQ(Log().Count("Level asset 'Level_LV_9404'"), 1);
}

TEST_F(LevelManagerTest, ResetScreenReleasesTheLevelAndItsAsset) {
    StartWithOrder(kOrder, kBackup);
    ASSERT_TRUE(RunUntilLevelPlays());
    const auto level = Levels().CurrentLevel;
    // Taken while the level is loaded, so releasing its asset must lower the count by exactly one,
    // whatever else is held.
    const int held = engine::Addressables::HeldCount();

    Hub().ResetScreen();
    Frame();
    EXPECT_FALSE(level) << "destroyed";
    EXPECT_EQ(engine::Addressables::HeldCount(), held - 1);
    // A repeated reset finds the level already destroyed and must not release the asset a second
    // time.
    Hub().ResetScreen();
    EXPECT_EQ(engine::Addressables::HeldCount(), held - 1) << "a destroyed level counts as none";
}

TEST_F(LevelManagerTest, SpecialModeTakesNamesFromTheChapterAndStoresItsProgress) {
    StartWithOrder(kOrder, kBackup);
    ASSERT_TRUE(RunUntilLevelPlays());
    auto chapter = std::make_shared<game::SpecialLevelChapter>();
    chapter->chapterPrompt = "CHAPTER_SEA";
    // Chapter entries use the same name form as the main list, in an order that differs from
    // kOrder, so the ids show which list was read.
    chapter->specialLevelids = {"SB_3", "JB_2"};
    Hub().SetLevelTypeToSpecial(chapter);

    Levels().SetCurrentCreatorAndLevelId();
    EXPECT_EQ(Levels().currentSpecialChapterLevelIndex, 0);
    EXPECT_EQ(Levels().currentLevelId, "3");
    EXPECT_EQ(Levels().CurrentLevelIndexPO(), 1);
    // The chapter's prompt text serves as its storage key. Saving index 0 there means one level
    // completed, and the next pick reads it back and moves to entry 1, JB_2. The main list keeps
    // its own key.
    Levels().SaveLastPlayedLevelIndex();
    EXPECT_EQ(engine::StoredPreferences::GetInt("CHAPTER_SEA", -1), 0);
    EXPECT_EQ(chapter->CompletedLevelNumber(), 1);
    EXPECT_EQ(Levels().LastPlayedLevelIndex(), -1) << "the main list's place is untouched";

    Levels().SetCurrentCreatorAndLevelId();
    EXPECT_EQ(Levels().currentLevelId, "2");
    EXPECT_EQ(Levels().SpecialLevelPrompt().substr(Levels().SpecialLevelPrompt().size() - 2), " -");

    Hub().SetLevelTypeToNormal();
    EXPECT_EQ(Levels().currentLevelMode, game::LevelMode::Normal);
    EXPECT_FALSE(Levels().currentSpecialLevelChapter);
    EXPECT_EQ(Levels().SpecialLevelPrompt(), "");
}

TEST_F(LevelManagerTest, SpecialOfferSwitchesAreZeroUntilTheReaderStarts) {
    LoadGameScene();
    const auto& offer = *game::SpecialRemote_AB::Instance();
    // Loading the scene does not yet start the reader, so its fields still hold zeros; the first
    // frame fills them.
    EXPECT_EQ(offer.SpecialRemoteType, game::SpecialRemoteType::None);
    EXPECT_EQ(offer.popupPanelFirstShowLevelIndex, 0);
    EXPECT_EQ(offer.notificationImageShowInterval, 0);
    Frame();
    EXPECT_EQ(offer.SpecialRemoteType, game::SpecialRemoteType::PopupIntersBlock);
    EXPECT_EQ(offer.specialRemoteValue, 2);
    EXPECT_EQ(offer.popupPanelFirstShowLevelIndex, 20);
    EXPECT_EQ(offer.notificationImageShowInterval, 5);
}

/// The offer arithmetic over F (first offer level), I (interval) and the level index n.
TEST_F(LevelManagerTest, SpecialOfferArithmetic) {
    LoadGameScene();
    Frame();
    auto& offer = *game::SpecialRemote_AB::Instance();
    auto& levels = Levels();
    struct Row {
        int first;
        int interval;
        int index;
        bool isOfferLevel;
        int chapterIndex;
    };
    // A level is an offer level when n + 1 equals F, or F plus a whole number of intervals: with
    // F=5 and I=10, n=14 gives 15 = 5 + 10. The chapter index counts the offer levels before n, so
    // it is still 1 at n=39 and becomes 2 after it, as at n=59. An interval of zero or less turns
    // offers off and gives chapter 0.
    const Row rows[] = {
        {20, 20, 0, false, 0},  {20, 20, 18, false, 0}, {20, 20, 19, true, 0},
        {20, 20, 20, false, 1}, {20, 20, 39, true, 1},  {20, 20, 59, true, 2},
        {20, 20, 60, false, 3}, {5, 10, 4, true, 0},    {5, 10, 14, true, 1},
        {5, 10, 3, false, 0},   {20, 0, 19, false, 0},  {20, -3, 19, false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << "F=" << row.first << " I=" << row.interval << " n=" << row.index);
        offer.popupPanelFirstShowLevelIndex = row.first;
        levels.levelCountInterval = row.interval;
        levels.currentLevelIndex = row.index;
        EXPECT_EQ(levels.CheckIsSpecialChapterOfferLevel(), row.isOfferLevel);
        EXPECT_EQ(levels.GetCurrentSpecialChapterIndex(), row.chapterIndex);
    }
    offer.popupPanelFirstShowLevelIndex = 20;
    levels.levelCountInterval = 20;
    // Unlock levels count from one and follow F + chapter * I, so chapter 2 unlocks at 20 + 2 * 20
    // = 60.
    EXPECT_EQ(levels.GetSpecialChapterUnlockLevel(0), 20);
    EXPECT_EQ(levels.GetSpecialChapterUnlockLevel(2), 60);
}

TEST_F(LevelManagerTest, SpecialOfferNotificationMark) {
    LoadGameScene();
    Frame();
    auto& offer = *game::SpecialRemote_AB::Instance();
    auto& levels = Levels();
    struct Row {
        int interval;
        int number;
        bool shows;
        bool clearsMark;
    };
    // With k=5 the notification shows on a multiple of k and on the two levels after it: 5, 6 and
    // 7, then 10, 11 and 12. Levels 1 and 2 show nothing, as the first multiple has not been
    // reached. The multiple itself also clears the consumed mark. An interval of zero or less
    // shows nothing and leaves the mark alone.
    const Row rows[] = {
        {5, 1, false, false}, {5, 4, false, false}, {5, 5, true, true},    {5, 6, true, false},
        {5, 7, true, false},  {5, 8, false, false}, {5, 9, false, false},  {5, 10, true, true},
        {5, 11, true, false}, {5, 12, true, false}, {0, 10, false, false}, {-2, 10, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "k=" << row.interval << " m+1=" << row.number);
        offer.notificationImageShowInterval = row.interval;
        levels.currentLevelIndex = row.number - 1;
        // Set to 1 before each check, so that a 0 read afterwards can come only from the check;
        // the check must therefore run before the mark is read.
        levels.SetIsThreeIndexedSpecialLevelNotificationConsumed(1);
        EXPECT_EQ(levels.CheckIsSpecialChapterNotification(), row.shows);
        EXPECT_EQ(levels.IsThreeIndexedSpecialLevelNotificationConsumed(), row.clearsMark ? 0 : 1);
    }
}

TEST_F(LevelManagerTest, StoredValuesAreReadAndWrittenAtEveryAccess) {
    LoadGameScene();
    auto& levels = Levels();
    EXPECT_EQ(levels.LastPlayedLevelIndex(), -1);
    EXPECT_EQ(levels.CurrentLoopIndex(), 0);
    // Written past the manager on purpose: the getters must return the new values at once, so a
    // copy cached in the manager would fail here.
    engine::StoredPreferences::SetInt("LastPlayedLevelIndex", 41);
    engine::StoredPreferences::SetInt("CurrentLoopIndex", 2);
    engine::StoredPreferences::SetInt("HasFreeHint", 1);
    EXPECT_EQ(levels.LastPlayedLevelIndex(), 41);
    EXPECT_EQ(levels.CurrentLoopIndex(), 2);
    EXPECT_EQ(levels.HasFreeHint(), 1);
    levels.SetCurrentLoopIndex(3);
    EXPECT_EQ(engine::StoredPreferences::GetInt("CurrentLoopIndex", 0), 3);
}

TEST_F(LevelManagerTest, NextLevelPanelMarksTheLevelComplete) {
    StartWithOrder(kOrder, kBackup);
    ASSERT_TRUE(RunUntilLevelPlays());
    // Cleared by hand so that the flag can be true below only if showing the panel sets it.
    Levels().IsLevelComplete = false;
    Hub().ShowNextLevelPanel();
    EXPECT_TRUE(Levels().IsLevelComplete);
}

} // namespace
