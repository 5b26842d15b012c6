/*
 * Runs the special-levels hub inside a live game scene: the tests open it by event, press its
 * cards and read the outcome from the level, decision and trivia managers. A card press can play a
 * chapter, start a decision level, or move the main progress back for a moment so that the level
 * flow picks the chosen level. The base fixture starts the scene and lets the first load pass,
 * while the derived ones put saved or remote data in place before the scene starts. Level lists
 * and level indexes are mostly set before the hub opens, since the groups and cards are checked
 * right after opening.
 */
#include "engine/object/SceneObject.h"
#include "engine/storage/StoredPreferences.h"
#include "game/core/popups/PopupManager.h"
#include "game/features/decision/DecisionLevelsManager.h"
#include "game/features/hub/AnimalLevelCard.h"
#include "game/features/hub/AnimalLevelsCardHandler.h"
#include "game/features/hub/JBLevelCard.h"
#include "game/features/hub/JBLevelsCardHandler.h"
#include "game/features/hub/LeftOrRightLevelCard.h"
#include "game/features/hub/LeftOrRightLevelCardHandler.h"
#include "game/features/hub/SpecialLevelsPopup.h"
#include "game/features/hub/TriviaLevelCard.h"
#include "game/features/hub/TriviaLevelsCardHandler.h"
#include "game/features/trivia/TriviaQuizCardController.h"
#include "game/features/trivia/TriviaQuizManager.h"
#include "game/levels/LevelManager.h"
#include "sdk/remote/RemoteValues.h"
#include "tests/support/GameSceneFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using game::PopupType;

/// The game scene past its first load, with the hub opened by the test.
class SpecialLevelsPopupTest : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        StartGameScene();
        // The level flow sets the level index at its first load; the tests set it after that.
        RunFor(2.f);
    }
    // The popup is fetched only after the manager reports it open. Otherwise an empty reference
    // comes back, which a test can stop on with ASSERT_TRUE instead of reaching into a missing
    // hub.
    engine::Ref<game::SpecialLevelsPopup> OpenHub() {
        Hub().ShowPopup(PopupType::SpecialLevels);
        return IsOpen(PopupType::SpecialLevels)
                   ? Root().popupManager->Get(PopupType::SpecialLevels).As<game::SpecialLevelsPopup>()
                   : engine::Ref<game::SpecialLevelsPopup>();
    }
    bool IsOpen(PopupType type) { return Root().popupManager->IsOpen(type); }
    game::LevelManager& Levels() { return *Root().LevelManager; }
    // Taking the base handler lets one check serve all four card groups.
    static bool Shown(const engine::Ref<game::BaseSpecialLevelsCardHandler>& group) {
        return group->GetSceneObject()->ActiveSelf();
    }
};

// The two hidden groups are switched on in other tests: trivia by a levelIndexToUnlock of 1,
// left-or-right by a LOR_ name in LevelPrefabNames.
TEST_F(SpecialLevelsPopupTest, GroupsFollowTheirModes) {
    const auto hub = OpenHub();
    ASSERT_TRUE(hub);
    EXPECT_FALSE(Shown(hub->triviaLevelsCardHandler)) << "trivia is off at -1";
    EXPECT_TRUE(Shown(hub->animalLevelsCardHandler));
    EXPECT_FALSE(Shown(hub->leftOrRightLevelCardHandler)) << "no LOR name in the list";
    EXPECT_TRUE(Shown(hub->jbLevelsCardHandler));
}

/// The hub over a main level in play.
class HubOverALevelTest : public SpecialLevelsPopupTest {
protected:
    // Goes straight to GameSceneTest::SetUp, because the parent's SetUp would start the scene
    // before the remote level order is set.
    void SetUp() override {
        testing_support::GameSceneTest::SetUp();
        // The value is JSON kept as text, here {"NewList":["LV_1","LV_2"]}, hence the dump().
        sdk::RemoteValues::Set(
            {{"LevelOrderText: 1", nlohmann::json{{"NewList", {"LV_1", "LV_2"}}}.dump()}});
        StartGameScene();
        // Waits for a real level instead of a fixed time, as the test needs one in play. A fatal
        // failure here in SetUp keeps the test body from running.
        ASSERT_TRUE(Engine().RunUntil([&] { return bool(Levels().CurrentLevel); }, 10.f));
    }
};

TEST_F(HubOverALevelTest, OpeningReleasesTheRunningLevelAndExitPlaysItAgain) {
    // The reference is copied before the hub opens. It turns false once its level is destroyed,
    // and later shows that the replayed level is a new object under the same index.
    const auto running = Levels().CurrentLevel;
    const int index = Levels().CurrentLevelIndex();
    const auto hub = OpenHub();
    ASSERT_TRUE(hub);
    Frame();
    EXPECT_FALSE(running) << "released as the hub opens";

    hub->ClickExit();
    EXPECT_FALSE(IsOpen(PopupType::SpecialLevels));
    ASSERT_TRUE(Engine().RunUntil([&] { return bool(Levels().CurrentLevel); }, 10.f));
    EXPECT_NE(Levels().CurrentLevel, running);
    EXPECT_EQ(Levels().currentLevelMode, game::LevelMode::Normal);
    EXPECT_EQ(Levels().CurrentLevelIndex(), index);
}

TEST_F(SpecialLevelsPopupTest, AChapterCardPressPlaysItsUnlockedChapterInPlaceOfTheHub) {
    const auto hub = OpenHub();
    ASSERT_TRUE(hub);
    const auto& cards = hub->jbLevelsCardHandler->Cards();
    ASSERT_FALSE(cards.empty());
    const auto chapter = cards[0]->Chapter();
    ASSERT_TRUE(chapter);
    // The chapter is unlocked after the card was built, so the press has to go by the chapter's
    // present state.
    chapter->SetIsUnlocked(true);
    // Raises the button's own event, so the link from button to card is tested along with the
    // card's action.
    cards[0]->Button->Clicked().Raise();
    EXPECT_FALSE(IsOpen(PopupType::SpecialLevels));
    EXPECT_EQ(Levels().currentLevelMode, game::LevelMode::Special);
    ASSERT_TRUE(Engine().RunUntil([&] { return bool(Levels().CurrentLevel); }, 10.f));
    EXPECT_EQ(Levels().currentSpecialLevelChapter, chapter);
    const auto name = Levels().CurrentLevel->GetSceneObject()->Name();
    // A chapter starts with its first level id. Just the beginning of the name is compared, so a
    // suffix on the object's name does no harm.
    EXPECT_TRUE(name.starts_with("Level_" + chapter->specialLevelids.at(0))) << name;
}

TEST_F(SpecialLevelsPopupTest, DecisionCardsOpenFromTheirOfferLevel) {
    // The index counts from zero, so 12 stands for level 13: past the offer at 10 and short of the
    // one at 25.
    Levels().currentLevelIndex = 12;
    const auto hub = OpenHub();
    const auto& cards = hub->animalLevelsCardHandler->Cards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_TRUE(cards[0]->IsActive()) << "offered at 10";
    EXPECT_FALSE(cards[1]->IsActive()) << "offered at 25";
    // The locked card is pressed first. In the other order, the level started by the playable card
    // would hide whether the locked one did anything.
    cards[1]->Click();
    EXPECT_FALSE(Root().DecisionLevelsManager->HasAnyDecisionLevelActive());
    cards[0]->Click();
    EXPECT_TRUE(Root().DecisionLevelsManager->HasAnyDecisionLevelActive());
    EXPECT_TRUE(Root().DecisionLevelsManager->IsEnteredFromSpecialLevel());
    // The hub does not have to close within the click itself; half a second is allowed for it.
    RunFor(0.5f);
    EXPECT_FALSE(IsOpen(PopupType::SpecialLevels));
}

TEST_F(SpecialLevelsPopupTest, LockedAndPlayableCardsDrawTheirBoardsWithTheirMaterials) {
    // Two LOR_ names in the list give two left-or-right cards.
    Levels().LevelPrefabNames = {"LV_1", "LV_2", "LOR_1", "LV_3", "LV_4", "LOR_2"};
    Levels().currentLevelIndex = 12;
    const auto hub = OpenHub();
    // The two materials must be set and differ, or the board comparison would pass whichever one
    // the card had drawn.
    const auto expectLook = [](const auto& card, bool playable) {
        ASSERT_FALSE(card->activeMaterial.empty());
        ASSERT_NE(card->activeMaterial, card->inactiveMaterial);
        EXPECT_EQ(card->IsActive(), playable);
        EXPECT_EQ(card->BoardImage->GetMaterial(),
                  playable ? card->activeMaterial : card->inactiveMaterial);
    };
    const auto& decision = hub->animalLevelsCardHandler->Cards();
    ASSERT_EQ(decision.size(), 2u);
    SCOPED_TRACE("decision cards offered at 10 and 25");
    expectLook(decision[0], true);
    expectLook(decision[1], false);
    const auto& leftOrRight = hub->leftOrRightLevelCardHandler->Cards();
    ASSERT_EQ(leftOrRight.size(), 2u);
    SCOPED_TRACE("left-or-right cards");
    expectLook(leftOrRight[0], true);
    // The same card is checked again with 20, above the level reached, and must turn from playable
    // to locked with its board following, without the hub being reopened.
    leftOrRight[0]->Check(20);
    expectLook(leftOrRight[0], false);
}

/// The hub over a player who has finished the first decision level (offered at 10).
class CheckAnimalLevelTest : public SpecialLevelsPopupTest {
protected:
    // The save has to be in storage before the scene starts, so the parent's SetUp is passed over
    // and its two-second wait repeated here.
    void SetUp() override {
        testing_support::GameSceneTest::SetUp();
        engine::StoredPreferences::SetString(
            "DecisionLevelsSaveData", R"({"levelSaveDataAsIndex":{"0":1},"skinSaveIndex":0})");
        StartGameScene();
        RunFor(2.f);
    }
};

TEST_F(CheckAnimalLevelTest, PlaysADecisionLevelOnlyAtAnOfferLevelTheSaveHasNotPassed) {
    // The row that creates a decision level stands last, because that level would still be active
    // when a later row expects none.
    const struct Row {
        const char* name;
        int levelNumber;
        bool creates;
    } rows[] = {
        {"no offer at this level", 12, false},
        {"the finished offer", 10, false},
        {"the next offer", 25, true},
    };
    const auto hub = OpenHub();
    ASSERT_TRUE(hub);
    auto& decisions = *Root().DecisionLevelsManager;
    ASSERT_EQ(decisions.GetLastSavedLevelIndex(), 1);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Offers are given as level numbers and the manager holds a zero-based index, so the offer
        // at 25 is met at index 24.
        Levels().currentLevelIndex = row.levelNumber - 1;
        hub->CheckAnimalLevel();
        EXPECT_EQ(decisions.HasAnyDecisionLevelActive(), row.creates);
        // A decision level started through this check does not count as entered from the hub,
        // unlike one started by a card press.
        EXPECT_FALSE(decisions.IsEnteredFromSpecialLevel());
    }
}

TEST_F(SpecialLevelsPopupTest, PlayDirectlyTriviaPlaysTheLastPlayableChapter) {
    auto& config = *Root().TriviaQuizManager->triviaQuizLevelConfig;
    // Trivia is off at -1, so the config must change before the hub opens. Index 19 then brings
    // two chapter cards, and the later one, "Space", is the one played.
    config.levelIndexToUnlock = 1;
    Levels().currentLevelIndex = 19;
    const auto hub = OpenHub();
    ASSERT_TRUE(Shown(hub->triviaLevelsCardHandler));
    ASSERT_EQ(hub->triviaLevelsCardHandler->Cards().size(), 2u);
    hub->PlayDirectlyTrivia();
    ASSERT_TRUE(Root().TriviaQuizManager->triviaQuizCardController);
    EXPECT_EQ(Root().TriviaQuizManager->triviaQuizCardController->TriviaQuizLevelData().dataID, "Space");
    EXPECT_TRUE(IsOpen(PopupType::TriviaQuizStartPopup));
    EXPECT_TRUE(IsOpen(PopupType::SpecialLevels)) << "the hub stays beneath";
}

TEST_F(SpecialLevelsPopupTest, CompletedChaptersComeLast) {
    const auto hub = OpenHub();
    game::SpecialLevelChapter done;
    done.chapterPrompt = "CHAPTER_DONE";
    done.specialLevelids = {"JB_1"};
    game::SpecialLevelChapter open;
    open.chapterPrompt = "CHAPTER_OPEN";
    open.specialLevelids = {"JB_2", "JB_3"};
    // The stored key is the chapter's prompt followed by "CompletedLevelNumber". One level done
    // out of one id makes this chapter complete; the other has two ids and nothing stored.
    engine::StoredPreferences::SetInt("CHAPTER_DONECompletedLevelNumber", 1);
    auto chapters = std::make_shared<game::SpecialLevelChaptersData>();
    // The completed chapter is listed first, so the expected order comes about only if the handler
    // moves it.
    chapters->SpecialLevelChapters = {std::make_shared<game::SpecialLevelChapter>(done),
                                      std::make_shared<game::SpecialLevelChapter>(open)};
    hub->jbLevelsCardHandler->specialLevelChaptersData = chapters;
    // Opening the hub has already built cards from the earlier data, so the handler must be
    // initialized again to show these two chapters.
    hub->jbLevelsCardHandler->Initialize();
    const auto& cards = hub->jbLevelsCardHandler->Cards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->Chapter()->chapterPrompt, "CHAPTER_OPEN");
    EXPECT_EQ(cards[1]->Chapter()->chapterPrompt, "CHAPTER_DONE");
    EXPECT_TRUE(cards[1]->IsClickDisabled());
    EXPECT_TRUE(cards[1]->completeIcon->ActiveSelf());
}

TEST_F(SpecialLevelsPopupTest, LeftOrRightCardRestoresTheProgressAfterHalfASecond) {
    Levels().LevelPrefabNames = {"LV_1", "LV_2", "LOR_1", "LV_3", "LV_4", "LV_5", "LV_6"};
    // LOR_1 is third in the list and has index 3 in the card data. The click sets the last played
    // level to 1, from which the flow's next level is LOR_1, and the real value 4 has to return
    // afterwards.
    Levels().SetLastPlayedLevelIndex(4);
    Levels().currentLevelIndex = 5;
    const auto hub = OpenHub();
    ASSERT_TRUE(Shown(hub->leftOrRightLevelCardHandler));
    const auto& data = hub->leftOrRightLevelCardHandler->LevelData();
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0].index, 3);
    const auto card = hub->leftOrRightLevelCardHandler->Cards().at(0);
    ASSERT_TRUE(card->IsActive());
    card->Click();
    EXPECT_EQ(Levels().LastPlayedLevelIndex(), 1) << "the flow's next level is the chosen one";
    // The checks at 0.45 s and 0.55 s enclose the half-second wait: too early for the restore,
    // then just past it.
    RunFor(0.45f);
    EXPECT_EQ(Levels().LastPlayedLevelIndex(), 1);
    RunFor(0.1f);
    EXPECT_EQ(Levels().LastPlayedLevelIndex(), 4);
    EXPECT_EQ(Levels().CurrentLevelIndex(), 4);
}

TEST_F(SpecialLevelsPopupTest, LeftOrRightCardGoneWithinTheWaitRestoresAtOnce) {
    Levels().LevelPrefabNames = {"LV_1", "LV_2", "LOR_1", "LV_3", "LV_4", "LV_5", "LV_6"};
    Levels().SetLastPlayedLevelIndex(4);
    Levels().currentLevelIndex = 5;
    const auto hub = OpenHub();
    const auto card = hub->leftOrRightLevelCardHandler->Cards().at(0);
    card->Click();
    // Destroying the card cuts its wait short. The progress must still return to 4, or the player
    // would be left at the borrowed value 1.
    engine::Destroy(card->GetSceneObject());
    Frame();
    EXPECT_EQ(Levels().LastPlayedLevelIndex(), 4);
}

} // namespace
