/*
 * Plays the trivia quiz in the game scene, from the offer popup and the chapter list through the
 * question pages to the win or fail panel. The manager decides from the player's level number
 * which chapters are offered, unlocked and active. A chapter card held by the manager feeds the
 * start popup one page at a time. A right answer leads to the next page or the win, and a wrong
 * one locks the page and opens the fail panel. The helpers set the level list and level number
 * after loading, and the tests read pages, popups, logs and the stored save.
 */
#include "engine/assets/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/core/popups/PopupManager.h"
#include "game/core/ui/UIManager.h"
#include "game/features/trivia/TriviaQuizCardController.h"
#include "game/features/trivia/TriviaQuizContentPanel.h"
#include "game/features/trivia/TriviaQuizFailPanel.h"
#include "game/features/trivia/TriviaQuizManager.h"
#include "game/features/trivia/TriviaQuizPage.h"
#include "game/features/trivia/TriviaQuizPanelButton.h"
#include "game/features/trivia/TriviaQuizPopup.h"
#include "game/features/trivia/TriviaQuizStartPopup.h"
#include "game/features/trivia/TriviaQuizToggle.h"
#include "game/features/trivia/TextHandler.h"
#include "game/features/trivia/ToggleColorChanger.h"
#include "game/features/trivia/TriviaQuizWinPanel.h"
#include "game/levels/LevelManager.h"
#include "tests/support/GameSceneFixture.h"
#include "tests/support/RewardedVideoFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using game::PopupType;

/// The game scene with the shipped trivia chapters switched on at level 1; the test sets the
/// player's level number.
class TriviaQuizTest : public testing_support::GameSceneTest {
protected:
    void Start(const std::string& storedSave = {}) {
        // Stored before the scene starts, because the manager reads its save while starting.
        if (!storedSave.empty()) engine::StoredPreferences::SetString("TriviaDataSave", storedSave);
        StartGameScene();
        // The level flow sets the level number at its first load; the tests set it after that.
        RunFor(2.f);
        // Two chapters follow: Animals unlocks at level 5 and is offered at 12, Space unlocks at
        // 15 and is offered at 30. The tests below rely on these numbers.
        Config().levelIndexToUnlock = 1;
        Config().levelDataString =
            R"([{"dataID":"Animals","levelTargetToUnlock":5,"popupTargetLevel":12},)"
            R"({"dataID":"Space","levelTargetToUnlock":15,"popupTargetLevel":30}])";
        // The manager prepared its offer records from the shipped list, so they have to be matched
        // to the list just set.
        Manager().SyncRevealData();
    }
    game::TriviaQuizManager& Manager() { return *Root().TriviaQuizManager; }
    game::TriviaQuizLevelConfig& Config() { return *Manager().triviaQuizLevelConfig; }
    // Tests speak of level numbers from 1, while the stored index starts at 0: number 30 is index
    // 29.
    void SetLevelNumber(int number) { Root().LevelManager->currentLevelIndex = number - 1; }
    bool IsOpen(PopupType type) { return Root().popupManager->IsOpen(type); }

    /// A chapter card for chapter `i`, held by the manager as the one to play, and the start
    /// popup opened on it.
    engine::Ref<game::TriviaQuizCardController> OpenChapter(int i) {
        auto made = engine::Resources::Instantiate("Trivia/TriviaQuizCardController");
        auto card = made.root->GetComponent<game::TriviaQuizCardController>();
        // The card needs its chapter before the manager holds it, and the manager has to hold it
        // before the popup shows, since the popup plays the held card.
        Manager().InitializeTriviaQuizController(card, i);
        Manager().triviaQuizCardController = card;
        Hub().ShowPopup(PopupType::TriviaQuizStartPopup);
        Frame();
        return card;
    }
    /// Answers the page on screen, right or wrong.
    void Answer(const engine::Ref<game::TriviaQuizCardController>& card, bool right) {
        // A page can arrive some frames after the popup or the last answer, so this waits up to
        // two seconds. A failure here leaves the helper but not the calling test.
        ASSERT_TRUE(Engine().RunUntil([&] { return bool(card->CurrentPage()); }, 2.f));
        for (const auto& toggle : card->CurrentPage()->quizToggles) {
            // Inactive toggles are passed over, as they are not on screen and could not be tapped.
            if (toggle->GetSceneObject()->ActiveSelf() && toggle->CorrectToggle() == right) {
                toggle->SetIsOn(true);
                // Stops at the first match. Two answers on one page would be more than a player
                // can give.
                return;
            }
        }
        FAIL() << "no such answer on page " << card->CurrentPage()->PageIndex();
    }
    /// The first chapter opened at level 9, page 1 answered right and page 2 wrong; null when
    /// page 2 did not come.
    engine::Ref<game::TriviaQuizCardController> FailOnPageTwo() {
        SetLevelNumber(9);
        const auto card = OpenChapter(0);
        Answer(card, true);
        // The right answer brings page 2 with a delay. Answering too early would hit page 1 again,
        // so the null result tells the test to stop.
        if (!Engine().RunUntil([&] { return card->CurrentPage()->PageIndex() == 2; }, 2.f))
            return {};
        Answer(card, false);
        return card;
    }
    engine::Ref<game::TriviaQuizStartPopup> StartPopup() {
        return Root().popupManager->Get(PopupType::TriviaQuizStartPopup).As<game::TriviaQuizStartPopup>();
    }
};

TEST_F(TriviaQuizTest, OfferShowsOnceAndMarksEarlierOffersRevealed) {
    Start();
    SetLevelNumber(30);
    // The offer waits 0.9 seconds: nothing is open at 0.85, and the records show it by 0.95.
    Manager().TryCreateQuizPopup(0.9f);
    RunFor(0.85f);
    EXPECT_FALSE(IsOpen(PopupType::TriviaQuizOfferPopup));
    RunFor(0.1f);
    // Checked as fatal, because the next lines index into the list.
    ASSERT_EQ(Manager().RevealData().size(), 2u);
    EXPECT_TRUE(Manager().RevealData()[0].isRevealed) << "level 12 is behind";
    EXPECT_TRUE(Manager().RevealData()[1].isRevealed);
    // Going back to the level of the Animals offer finds it already marked, so it would not be
    // shown again.
    SetLevelNumber(12);
    EXPECT_TRUE(Manager().IsPopupRevealedOnce());
}

// Level 12 is where Animals is offered. Continue has to lead to both the hub and the start popup
// with that chapter held, while exit opens neither.
TEST_F(TriviaQuizTest, TheOffersContinueOpensTheHubOnItsChapterAndItsExitClosesIt) {
    const struct Row {
        const char* name;
        bool play;
    } rows[] = {{"continue", true}, {"exit", false}};
    Start();
    SetLevelNumber(12);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Hub().ShowPopup(PopupType::TriviaQuizOfferPopup);
        RunFor(0.1f);
        ASSERT_TRUE(IsOpen(PopupType::TriviaQuizOfferPopup));
        const auto offer = Root().popupManager->Get(PopupType::TriviaQuizOfferPopup);
        engine::PointerEventData press;
        (row.play ? offer.As<game::TriviaQuizPopup>()->continueButton : offer->exitButton)
            ->OnPointerClick(press);
        RunFor(0.5f);
        EXPECT_FALSE(IsOpen(PopupType::TriviaQuizOfferPopup));
        EXPECT_EQ(IsOpen(PopupType::SpecialLevels), row.play);
        EXPECT_EQ(IsOpen(PopupType::TriviaQuizStartPopup), row.play);
        if (row.play) {
            ASSERT_TRUE(Manager().triviaQuizCardController);
            EXPECT_EQ(Manager().triviaQuizCardController->TriviaQuizLevelData().dataID, "Animals");
        }
        // Clears what the first row opened, so the exit row does not find popups left over from
        // it.
        Hub().HidePopup(PopupType::TriviaQuizStartPopup);
        Hub().HidePopup(PopupType::SpecialLevels);
        RunFor(0.5f);
    }
}

TEST_F(TriviaQuizTest, TheTriviaButtonShowsWhileTriviaIsOnAndOpensTheChapterListAtTheActiveOne) {
    Start();
    const auto button = engine::SceneObject::FindObjectOfType<game::TriviaQuizPanelButton>(true);
    ASSERT_TRUE(button);
    // At level 20, an unlock level of -1 means off, 25 is still ahead and 1 is behind, so the last
    // row alone shows the button.
    const struct Row {
        const char* name;
        int unlockLevel;
        bool shown;
    } rows[] = {{"switched off", -1, false}, {"not reached", 25, false}, {"reached", 1, true}};
    SetLevelNumber(20);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Config().levelIndexToUnlock = row.unlockLevel;
        // The button updates itself on this event, so a changed setting shows after it is raised.
        Root().OnLevelCompleted.Raise();
        EXPECT_EQ(button->buttonImage->ActiveSelf(), row.shown);
    }

    const auto panel = Ui().triviaQuizContentPanel;
    button->panelAppearButton->Clicked().Raise();
    EXPECT_TRUE(panel->isPanelShown);
    ASSERT_EQ(Manager().CreatedCardControllers().size(), 2u) << "a card per chapter";
    // Space unlocks at 15, so at level 20 the second of two cards is the active one and the list
    // is scrolled to its far end.
    EXPECT_EQ(panel->scrollRect->NormalizedPosition().y, 0.f) << "level 20 plays the last chapter";
    // Taken before the closing, because the manager's list is empty afterwards. The reference then
    // reads as false once its card has been destroyed.
    const auto first = Manager().CreatedCardControllers()[0];
    panel->closeButton->Clicked().Raise();
    Frame();
    EXPECT_FALSE(panel->isPanelShown);
    EXPECT_TRUE(Manager().CreatedCardControllers().empty());
    EXPECT_FALSE(first) << "the list's cards go with it";
}

// The list is swapped without syncing the records, so the manager has to notice the new data by
// itself when it tries to make the offer.
TEST_F(TriviaQuizTest, LevelDataArrivingAfterCreationIsOfferedOnce) {
    Start();
    // A remote list that replaced the shipped one after the manager prepared itself.
    Config().levelDataString = R"([{"dataID":"Animals","levelTargetToUnlock":1,"popupTargetLevel":3}])";
    SetLevelNumber(3);
    Manager().TryCreateQuizPopup(0.f);
    RunFor(0.1f);
    ASSERT_TRUE(Manager().IsPopupRevealedOnce());
    Hub().HidePopup(PopupType::TriviaQuizOfferPopup);
    RunFor(0.5f);
    // A second try at the same level, after the first popup was closed, must show nothing.
    Manager().TryCreateQuizPopup(0.f);
    RunFor(0.1f);
    EXPECT_FALSE(IsOpen(PopupType::TriviaQuizOfferPopup)) << "shown once per run";
}

TEST_F(TriviaQuizTest, OfferNeverStartsWhenTriviaIsSwitchedOff) {
    Start();
    Config().levelIndexToUnlock = -1;
    // Level 12 would bring the Animals offer, so the switch alone holds it back.
    SetLevelNumber(12);
    Manager().TryCreateQuizPopup(0.f);
    RunFor(0.5f);
    EXPECT_FALSE(Manager().RevealData()[0].isRevealed);
}

// The text breaks off in the middle of an object. The reader logs it once and returns the full
// shipped list, not a partial one.
TEST_F(TriviaQuizTest, MalformedRemoteLevelDataFallsBackToTheShippedChapters) {
    Start();
    Config().levelDataString = "[{\"dataID\":";
    const auto levels = Config().LevelData();
    ASSERT_EQ(levels.size(), Config().levelData.size());
    EXPECT_EQ(levels[0].dataID, "Animals");
    EXPECT_EQ(Log().Count("the level data is not valid JSON"), 1);
}

TEST_F(TriviaQuizTest, MalformedSaveStartsFresh) {
    // A list stands where an object of chapters is expected. The save is dropped with one log line
    // instead of stopping the start.
    Start(R"({"triviaContentData":[1]})");
    EXPECT_TRUE(Manager().SaveData().triviaContentData.empty());
    EXPECT_EQ(Log().Count("is not readable"), 1);
}

TEST_F(TriviaQuizTest, AllRightWinsOnceAndSavesTheCompletion) {
    Start();
    SetLevelNumber(9);
    const auto card = OpenChapter(0);
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        // Waits for the page number and not just for a page, because the answered page stays
        // current until the next one arrives.
        ASSERT_TRUE(Engine().RunUntil([&] { return card->CurrentPage() && card->CurrentPage()->PageIndex() == page; }, 2.f));
        EXPECT_EQ(card->CurrentPage()->TotalPageIndex(), 3);
        Answer(card, true);
    }
    Frame();
    EXPECT_TRUE(StartPopup()->winPanel->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Log().Count("Chapter1_Started"), 1);
    EXPECT_EQ(Log().Count("Chapter1_Completed"), 1);
    // The save keeps the number of pages done and a completed mark for each chapter played, under
    // the chapter's ID.
    EXPECT_EQ(engine::StoredPreferences::GetString("TriviaDataSave"),
              R"({"triviaContentData":{"Animals":3},"triviaIsCompletedData":{"Animals":true}})");

    StartPopup()->winPanel->Next();
    RunFor(0.5f);
    EXPECT_FALSE(IsOpen(PopupType::TriviaQuizStartPopup));
    // Plays the finished chapter again. Winning must work as before, but the start and completion
    // reports stay at one each.
    const auto again = OpenChapter(0);
    for (int page = 1; page <= 3; ++page) Answer(again, true);
    Frame();
    EXPECT_EQ(Log().Count("Chapter1_Completed"), 1) << "a second completion sends nothing";
    EXPECT_EQ(Log().Count("Chapter1_Started"), 1);
}

TEST_F(TriviaQuizTest, WrongAnswerLocksThePageAndRestartStartsAtPageOne) {
    Start();
    const auto card = FailOnPageTwo();
    ASSERT_TRUE(card);
    const auto page = card->CurrentPage();
    // All answers are locked after a wrong one, so a second tap cannot turn the failure into a
    // right answer.
    for (const auto& toggle : page->quizToggles) EXPECT_FALSE(toggle->Interactable());
    EXPECT_TRUE(StartPopup()->failPanel->GetSceneObject()->ActiveSelf());

    // The panel goes at once and page 1 follows within a tenth of a second. A restart belongs to
    // the same attempt, so no second start is reported.
    StartPopup()->failPanel->Restart();
    EXPECT_FALSE(StartPopup()->failPanel->GetSceneObject()->ActiveSelf());
    RunFor(0.1f);
    EXPECT_EQ(card->CurrentPage()->PageIndex(), 1) << "page 1 follows at once";
    EXPECT_EQ(Log().Count("Chapter1_Started"), 1);
}

using TriviaWithAVideo = testing_support::WithRewardedVideo<TriviaQuizTest>;

TEST_F(TriviaWithAVideo, TheFailPanelsContinueAfterAWatchedVideoAsksTheFailedQuestionAgain) {
    Start();
    // Loaded after the scene has started and before the failure, so a video is ready when the fail
    // panel asks for one.
    ASSERT_NO_FATAL_FAILURE(LoadRewardedVideo());
    const auto card = FailOnPageTwo();
    ASSERT_TRUE(card);
    // Kept to recognise the replacement: the new page has the same number 2, so the number could
    // not show that the question was asked anew.
    const auto failed = card->CurrentPage();
    const auto& panel = StartPopup()->failPanel;
    ASSERT_TRUE(panel->GetSceneObject()->ActiveSelf());

    engine::PointerEventData press;
    panel->continueButton->OnPointerClick(press);
    ASSERT_TRUE(Engine().RunUntil([&] { return card->CurrentPage() != failed; }, 5.f));
    EXPECT_FALSE(panel->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(card->CurrentPage()->PageIndex(), 2) << "the failed question, asked anew";
    Answer(card, true);
    ASSERT_TRUE(Engine().RunUntil([&] { return card->CurrentPage()->PageIndex() == 3; }, 2.f));
    Answer(card, true);
    Frame();
    EXPECT_TRUE(StartPopup()->winPanel->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Log().Count("Chapter1_Started"), 1) << "no restart on the way";
}

TEST_F(TriviaQuizTest, OnlyTheTappedAnswerTakesTheRightOrTheWrongColour) {
    Start();
    SetLevelNumber(9);
    const auto card = OpenChapter(0);
    // The right answer goes first because it leads on to page 2, where the wrong one can be given.
    // The other order would end the run on page 1.
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right ? "right answer" : "wrong answer");
        ASSERT_TRUE(Engine().RunUntil([&] { return bool(card->CurrentPage()); }, 2.f));
        const auto page = card->CurrentPage();
        // Takes the background and text colour of each answer, in toggle order, so that the lists
        // from before and after can be compared by index.
        const auto colours = [&page] {
            std::vector<std::pair<engine::Color, engine::Color>> seen;
            for (const auto& toggle : page->quizToggles) {
                const auto changer = toggle->GetComponent<game::trivia::ToggleColorChanger>();
                seen.emplace_back(changer->background->GetColor(),
                                  changer->textHandler->ChosenText()->GetColor());
            }
            return seen;
        };
        const auto before = colours();
        Answer(card, right);
        // Gives the colour change time to finish while the answered page is still held.
        RunFor(0.2f);
        const auto after = colours();
        for (std::size_t i = 0; i < page->quizToggles.size(); ++i) {
            const auto& toggle = page->quizToggles[i];
            const auto changer = toggle->GetComponent<game::trivia::ToggleColorChanger>();
            if (!toggle->IsOn()) {
                EXPECT_EQ(after[i], before[i]) << "untapped answer " << i << " keeps its look";
                continue;
            }
            EXPECT_EQ(after[i].first, right ? changer->correctBgColor : changer->wrongBgColor);
            // The text takes the same colour in both cases, and the background alone tells right
            // from wrong.
            EXPECT_EQ(after[i].second, changer->onTextColor);
        }
        if (right) {
            ASSERT_TRUE(Engine().RunUntil([&] { return card->CurrentPage() != page; }, 2.f));
        }
    }
}

TEST_F(TriviaQuizTest, LockedChapterDoesNotStart) {
    Start();
    // One level short of the 5 that Animals needs, so the popup opens but no page comes and the
    // reason is logged.
    SetLevelNumber(4);
    const auto card = OpenChapter(0);
    EXPECT_FALSE(card->CanPlayTrivia());
    RunFor(0.5f);
    EXPECT_FALSE(card->CurrentPage());
    EXPECT_EQ(Log().Count("Level not enough to start"), 1);
}

// The active card is the last one whose unlock level has been reached, and the amount is its place
// between first and last. At level 50, A and B are open and C is not, so the index is 1 and the
// amount 1 / 2 = 0.5. At level 90 the index is 2 and the amount 2 / 2 = 1. At level 5 none is
// open, and the values expected are the same as at level 90.
TEST_F(TriviaQuizTest, ActiveCardFollowsTheUnlockLevels) {
    Start();
    Config().levelDataString =
        R"([{"dataID":"A","levelTargetToUnlock":10,"popupTargetLevel":0},)"
        R"({"dataID":"B","levelTargetToUnlock":40,"popupTargetLevel":0},)"
        R"({"dataID":"C","levelTargetToUnlock":80,"popupTargetLevel":0}])";
    struct Row {
        int level;
        int index;
        float amount;
    };
    for (const Row row : {Row{50, 1, 0.5f}, Row{90, 2, 1.f}, Row{5, 2, 1.f}}) {
        SCOPED_TRACE(row.level);
        SetLevelNumber(row.level);
        Manager().FindActiveCardIndex();
        EXPECT_EQ(Manager().ActiveCardIndex(), row.index);
        EXPECT_FLOAT_EQ(Manager().ActiveCardIndexAmount(), row.amount);
    }
}

} // namespace
