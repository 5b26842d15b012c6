/*
 * Drives the special chapter manager in a started scene and checks which chapter opens, what the
 * opening costs and what stays stored afterwards. A test picks a chapter, directly or by a click,
 * and asks for the unlock. The manager then tries an existing unlock first, a bonus second and a
 * rewarded video last. Results are read from the chapter's stored lock, the bonus count, the
 * rewarded flag, the level mode and the counters and lists that the fixture fills from events. The
 * scene has to be started before the manager is touched, and remote values that steer the loading
 * have to be set before that.
 */
#include "game/features/specials/SpecialLevelsManager.h"

#include "engine/object/SceneObject.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/StreamingManager.h"
#include "game/features/mission/ChristmasEventManager.h"
#include "game/levels/LevelManager.h"
#include "game/levels/order/ChapterOfferRemote_AB.h"
#include "game/services/tracking/UIClickEventsTracker.h"
#include "sdk/remote/RemoteValues.h"
#include "tests/game/features/specials/SpecialChaptersFixture.h"
#include "tests/support/RewardedVideoFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::Chapter;
using testing_support::MakeChapter;
using testing_support::SpecialChaptersTest;

class SpecialLevelsManagerTest : public SpecialChaptersTest {};

TEST_F(SpecialLevelsManagerTest, AnUnlockOpensAnUnlockedChapterThenSpendsABonusThenAsksForAVideo) {
    StartWithThreeChapters();
    const struct Row {
        const char* name;
        bool unlocked;
        int bonus;
        bool opens;
        int bonusAfter;
        const char* log;
    } rows[] = {
        {"already unlocked", true, 2, true, 2, nullptr},
        {"unlock bonus", false, 1, true, 0, "Opening SpecialLevel with unlock bonus remaining0"},
        {"nothing left", false, 0, false, 0, "Opening SpecialLevel with Rewarded0"},
    };
    // Row i works on chapter i, so a lock stored by one row cannot change the outcome of the next.
    // The row that leaves the rewarded flag up comes last, so no later opening runs with it set.
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto& row = rows[i];
        SCOPED_TRACE(row.name);
        const auto& chapter = ChapterAt(i);
        chapter->SetIsUnlocked(row.unlocked);
        SetBonus(row.bonus);
        // The counter runs on over the rows, so the difference is what this row added.
        const int openedBefore = opened;
        Manager().SetCurrentSpecialChapter(chapter);
        Manager().UnlockSpecialLevelChapter();
        EXPECT_EQ(opened - openedBefore, row.opens ? 1 : 0);
        EXPECT_EQ(Bonus(), row.bonusAfter);
        EXPECT_EQ(chapter->IsUnlocked(), row.opens) << "an opening stores the chapter unlocked";
        // Without a loaded video the last row ends with the request still pending: nothing opened,
        // nothing spent, the flag up.
        EXPECT_EQ(Manager().IsTryingToUnlockSpecialLevelWithRewarded(), !row.opens);
        if (row.log) EXPECT_EQ(Log().Count(row.log), 1);
    }
}

// The flag outlives a request that found no video. The next opening uses it up, even when that
// opening is paid with a bonus, and counts as a rewarded unlock.
TEST_F(SpecialLevelsManagerTest, ARewardedRequestWithoutAVideoKeepsItsFlagForTheNextOpening) {
    StartWithThreeChapters();
    Manager().SetCurrentSpecialChapter(ChapterAt(0));
    Manager().UnlockSpecialLevelChapter();
    EXPECT_FALSE(ChapterAt(0)->IsUnlocked());
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(rewardedUnlocks, 0);

    // The chapter is still locked, so this second request takes the bonus path and opens it with
    // the old flag still set.
    SetBonus(1);
    Manager().UnlockSpecialLevelChapter();
    EXPECT_EQ(rewardedUnlocks, 1);
    EXPECT_FALSE(Manager().IsTryingToUnlockSpecialLevelWithRewarded());
    // Opens the chapter directly, past the choice between bonus and video, to show that an opening
    // with the flag down adds nothing to the count.
    Manager().OpenSpecialChapterLevel();
    EXPECT_EQ(rewardedUnlocks, 1) << "the flag was cleared by the first opening";
}

/// The chapters with a rewarded video ready: every video shown is watched.
class ChapterUnlockByVideo : public testing_support::WithRewardedVideo<SpecialChaptersTest> {};

TEST_F(ChapterUnlockByVideo, AWatchedVideoOpensTheLockedChapterAndCountsOnce) {
    StartWithThreeChapters();
    // A fatal assertion inside a helper returns from the helper alone, so the wrapper is needed to
    // stop the test when no video could be loaded.
    ASSERT_NO_FATAL_FAILURE(LoadRewardedVideo());
    // With no bonus and a locked chapter, the video is the one way left to open it.
    SetBonus(0);
    Manager().SetCurrentSpecialChapter(ChapterAt(0));
    Manager().UnlockSpecialLevelChapter();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(rewardedUnlocks, 1);
    EXPECT_TRUE(ChapterAt(0)->IsUnlocked());
    EXPECT_FALSE(Manager().IsTryingToUnlockSpecialLevelWithRewarded());
    EXPECT_EQ(Log().Count("Opening SpecialLevel with Rewarded0"), 1);
    EXPECT_EQ(Levels().currentLevelMode, game::LevelMode::Special);
    ASSERT_TRUE(RunUntilLevelPlays());
    EXPECT_EQ(CurrentLevelObjectName(), "Level_JB_2");

    // A bonus goes before the video, so this opening leaves the ready video path unused and the
    // count stays at 1.
    SetBonus(1);
    Manager().SetCurrentSpecialChapter(ChapterAt(1));
    Manager().UnlockSpecialLevelChapter();
    EXPECT_EQ(rewardedUnlocks, 1) << "a later opening by bonus is no video unlock";
}

// The tag is written after the unlock has run, so listeners of the opening event see the value
// left by the previous pick. The first pick shows "<absent>" and the second shows the name stored
// by the first.
TEST_F(SpecialLevelsManagerTest, APickStoresItsAdTagOnlyAfterTheUnlockItStarted) {
    StartWithThreeChapters();
    // Two bonuses, so that both picks open at once and raise the event twice.
    SetBonus(2);
    std::vector<std::string> tagsSeen;
    // Reads the preference while the event is being raised. A read after the click would find the
    // tag already written and could not tell the order.
    subscriptions.emplace_back(Hub().OnSpecialLevelOpened, [&tagsSeen] {
        tagsSeen.push_back(engine::StoredPreferences::GetString("Sp_Button_Name", "<absent>"));
    });
    Manager().OnClickChapterButton(ChapterAt(0));
    Manager().OnClickChapterButton(ChapterAt(1));
    // The tag is the name of the manager's own scene object, so both picks store the same text.
    const std::string name = Manager().GetSceneObject()->Name();
    EXPECT_EQ(tagsSeen, (std::vector<std::string>{"<absent>", name}));
    EXPECT_EQ(engine::StoredPreferences::GetString("Sp_Button_Name"), name);
    EXPECT_EQ(Log().Count("OnClickChapterButton TEST_CHAPTER_A"), 1);
}

// The whole opening path in one run: one bonus pays for it, then the reset, the opened event and
// the click report each happen once before the level starts.
TEST_F(SpecialLevelsManagerTest, AnOpeningFromAnOfferResetsLoadsAndReportsThenPlaysTheChapter) {
    StartWithThreeChapters();
    SetBonus(1);
    Manager().SetCurrentSpecialChapter(ChapterAt(0));
    Manager().UnlockSpecialLevelChapter();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(opened, 1);
    // The report carries the chapter's ID between a fixed start and end, so TEST_CHAPTER_A can be
    // read back from the event name.
    EXPECT_EQ(clicks, (std::vector<std::string>{"SpecialLevel_TEST_CHAPTER_A_OpenedByPopup"}));
    EXPECT_EQ(Root().StreamingManager->GetGameState(), game::GameState::GameIn);
    EXPECT_EQ(Levels().currentLevelMode, game::LevelMode::Special);
    EXPECT_TRUE(Levels().currentSpecialLevelChapter == ChapterAt(0));
    ASSERT_TRUE(RunUntilLevelPlays());
    EXPECT_EQ(CurrentLevelObjectName(), "Level_JB_2");
}

// A click on an unlocked chapter goes straight to the level flow, so no reset, opened event or
// click report appears. UnlockSpecialLevelChapter differs here: for an unlocked chapter it still
// raises the opened event once.
TEST_F(SpecialLevelsManagerTest, PickingAnUnlockedChapterStartsItThroughTheLevelFlowAlone) {
    StartWithThreeChapters();
    ChapterAt(0)->SetIsUnlocked(true);
    // The first level is done: the pick resumes at the second.
    engine::StoredPreferences::SetInt("TEST_CHAPTER_A", 0);
    Manager().OnClickChapterButton(ChapterAt(0));
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(Levels().currentLevelMode, game::LevelMode::Special);
    ASSERT_TRUE(RunUntilLevelPlays());
    // The stored 0 is the index of the last level done, so play goes on at index 1, Level_SB_3. A
    // chapter with nothing stored starts at Level_JB_2.
    EXPECT_EQ(CurrentLevelObjectName(), "Level_SB_3");
}

TEST_F(SpecialLevelsManagerTest, AClosedVideoLeavesSpecialModeOnlyInTheGame) {
    StartWithThreeChapters();
    Root().StreamingManager->SetLevelTypeToSpecial(ChapterAt(0));
    Root().StreamingManager->ShowHomePage();
    // Set again after the page change, so the check starts from special mode whatever the home
    // page did to it.
    Root().StreamingManager->SetLevelTypeToSpecial(ChapterAt(0));
    Manager().CheckAndShowNextLevel();
    EXPECT_EQ(Levels().currentLevelMode, game::LevelMode::Special) << "home page: nothing";

    // The same call now runs with the game on screen, which is the state in which it may go back
    // to normal levels.
    Root().StreamingManager->ShowGameIn();
    Manager().CheckAndShowNextLevel();
    EXPECT_EQ(Levels().currentLevelMode, game::LevelMode::Normal);
    ASSERT_TRUE(RunUntilLevelPlays(3.f)) << "the next normal level plays";
}

// Level indexes count from zero, so with a first offer at 20 and an interval of 20 the offers fall
// on indexes 19, 39, 59 and so on. Offer k is index 19 + (k - 1) * 20.
TEST_F(SpecialLevelsManagerTest, InFreeModeTheKthOfferLevelUnlocksTheKthChapter) {
    StartWithThreeChapters();
    auto& remote = *game::SpecialRemote_AB::Instance();
    remote.SpecialRemoteType = game::SpecialRemoteType::Free;
    remote.popupPanelFirstShowLevelIndex = 20;
    Levels().levelCountInterval = 20;
    const auto& chapters = Manager().GetAllSpecialLevelChapters();
    // Runs one round more than there are chapters. With three chapters the fourth offer, at index
    // 79, finds none left to unlock and has to change nothing.
    for (std::size_t k = 1; k <= chapters.size() + 1; ++k) {
        SCOPED_TRACE("offer level " + std::to_string(k));
        // Not an offer level: nothing is unlocked.
        Levels().currentLevelIndex = 20 + static_cast<int>(k - 1) * 20;
        Manager().CheckIsSpecialChapterUnlockedAndNotificate();
        Levels().currentLevelIndex = 19 + static_cast<int>(k - 1) * 20;
        Manager().CheckIsSpecialChapterUnlockedAndNotificate();
        for (std::size_t i = 0; i < chapters.size(); ++i) {
            // Unlocks add up: after round 2 chapters 1 and 2 are open and chapter 3 is still
            // locked.
            EXPECT_EQ(chapters[i]->IsUnlocked(), i < k) << "chapter " << i + 1;
        }
    }
}

TEST_F(SpecialLevelsManagerTest, OutsideTheNotifyingModesTheDotAndTheChaptersAreLeftAlone) {
    StartWithThreeChapters();
    auto& remote = *game::SpecialRemote_AB::Instance();
    remote.popupPanelFirstShowLevelIndex = 20;
    Levels().levelCountInterval = 20;
    // Index 19 is an offer level under these settings, so silence in the loop below comes from the
    // mode and not from the level.
    Levels().currentLevelIndex = 19;
    std::vector<bool> dots;
    subscriptions.emplace_back(Hub().OnNotificateSpecialOfferButton,
                               [&dots](bool on) { dots.push_back(on); });
    for (const auto mode : {game::SpecialRemoteType::None, game::SpecialRemoteType::Icon}) {
        remote.SpecialRemoteType = mode;
        Manager().CheckIsSpecialChapterUnlockedAndNotificate();
    }
    EXPECT_TRUE(dots.empty());
    // The same level in a notifying mode raises the dot event once, which also proves that the
    // subscription works.
    remote.SpecialRemoteType = game::SpecialRemoteType::PopupIntersBlock;
    Manager().CheckIsSpecialChapterUnlockedAndNotificate();
    EXPECT_EQ(dots.size(), 1u);
    EXPECT_FALSE(ChapterAt(0)->IsUnlocked()) << "only the free mode unlocks";
}

TEST_F(SpecialLevelsManagerTest, QueriesFollowTheStoredLocksInChapterOrder) {
    StartWithThreeChapters();
    ChapterAt(0)->SetIsUnlocked(true);
    // Starts at a value no count can have, so an output that was never written would show.
    int count = -1;
    EXPECT_TRUE(Manager().CheckAndGetUnlockedChapterIndex(ChapterAt(2), count));
    EXPECT_EQ(count, 1) << "the second chapter is the one locked before the third";
    // A chapter outside the manager's list gives false and a log line with its ID.
    EXPECT_FALSE(Manager().CheckAndGetUnlockedChapterIndex(MakeChapter(9, "ELSEWHERE", {}), count));
    EXPECT_EQ(Log().Count("There is no such data:ELSEWHERE"), 1);

    const auto locked = Manager().GetAllLockedSpecialLevelChapters();
    EXPECT_EQ(locked, (std::vector<Chapter>{ChapterAt(1), ChapterAt(2)}));
    Chapter next;
    EXPECT_TRUE(Manager().CheckAndGetNextSpecialChapterLevel(next));
    EXPECT_TRUE(next == ChapterAt(1));
    Chapter fromThird;
    EXPECT_TRUE(Manager().CheckAndGetSpecialChapterWithIndex(2, fromThird));
    EXPECT_TRUE(fromThird == ChapterAt(2));
    // One chapter of three is unlocked. A draw that ignored the locks would pass ten times in a
    // row with a chance of (2/3)^10, about 2 percent.
    for (int draw = 0; draw < 10; ++draw) {
        Chapter random;
        ASSERT_TRUE(Manager().CheckAndGetRandomSpecialLevelChapter(random));
        EXPECT_FALSE(random->IsUnlocked());
    }
    EXPECT_FALSE(Manager().IsAllLevelsUnlocked());

    for (const auto& chapter : Manager().GetAllSpecialLevelChapters()) chapter->SetIsUnlocked(true);
    EXPECT_TRUE(Manager().IsAllLevelsUnlocked());
    // The next-chapter query fills its output even when it returns false, so callers have to test
    // the result and not the pointer.
    Chapter none;
    EXPECT_FALSE(Manager().CheckAndGetRandomSpecialLevelChapter(none));
    EXPECT_FALSE(Manager().CheckAndGetNextSpecialChapterLevel(none));
    EXPECT_TRUE(none == ChapterAt(2)) << "the last chapter when none is locked";
}

// The first chapter holds two levels, so a completed number of 1 is short of the end and 2 reaches
// it.
TEST_F(SpecialLevelsManagerTest, ACompletedChapterHasDoneAllItsLevels) {
    StartWithThreeChapters();
    const auto& chapter = ChapterAt(0);
    chapter->SetCompletedLevelNumber(1);
    EXPECT_FALSE(chapter->IsCompleted());
    chapter->SetCompletedLevelNumber(2);
    EXPECT_TRUE(chapter->IsCompleted());
    EXPECT_EQ(
        Log().Count("TEST_CHAPTER_A CompletedLevelNumber setted to: 2 CompletedLevelNumber 2"), 1);
}

TEST_F(SpecialLevelsManagerTest, InDifficultyModeTheDifficultySetIsActiveAndLabelsShowFromHardOn) {
    ServeOrder({"LV_1"});
    // Starting from the current values keeps the level order served above in the map that is set.
    // All of this comes before the scene loads, because the manager picks its chapter set while
    // starting.
    auto values = sdk::RemoteValues::All();
    values["IsDifficultyModeOn"] = true;
    sdk::RemoteValues::Set(values);
    LoadGameScene();
    Frame();
    EXPECT_TRUE(Manager().specialLevelChapters == Manager().specialLevelChaptersOnDifficultMode);
    // There is no sprite for the lowest difficulty, so the list starts at hard and Harder takes
    // the second entry.
    Manager().difficultyLabelSprites = {engine::Sprite{"HardLabel", {}},
                                        engine::Sprite{"HarderLabel", {}}};
    // Image and text sit on one object, so its active state stands for both.
    const auto object = engine::SceneObject::Create("Label");
    const auto label = object->AddComponent<engine::Image>();
    const auto text = object->AddComponent<engine::Text>();

    Manager().CheckAndSetDifficultyLabel(label, text, game::DifficultyLevel::Harder);
    EXPECT_EQ(label->GetSprite().name, "HarderLabel");
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_FALSE(text->GetText().empty());

    Manager().CheckAndSetDifficultyLabel(label, text, game::DifficultyLevel::NotHard);
    EXPECT_FALSE(object->ActiveSelf()) << "the lowest difficulty has no label";
}

TEST_F(SpecialLevelsManagerTest, WithoutDifficultyModeTheNormalSetIsActiveAndLabelsStayAsTheyAre) {
    StartWithOrder({"LV_1"});
    EXPECT_TRUE(Manager().specialLevelChapters == Manager().specialLevelChaptersNormal);
    const auto object = engine::SceneObject::Create("Label");
    const auto label = object->AddComponent<engine::Image>();
    // NotHard would hide the label in difficulty mode. Here the object stays active, and the call
    // has to cope with an empty text reference.
    Manager().CheckAndSetDifficultyLabel(label, {}, game::DifficultyLevel::NotHard);
    EXPECT_TRUE(object->ActiveSelf());
}

} // namespace
