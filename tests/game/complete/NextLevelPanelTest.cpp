/*
 * Follows the panel that ends a level from the hub's event to the player's choice and the next
 * level start, mostly in the started game scene with simulated time. The event starts a wait of
 * 0.75 s, then the panel shows and a frame later its default or claim container appears. A choice
 * sets a guard, and half a second later the panel hides and the guard is released for the next
 * show. Timings are checked just before and just after the expected moment. The claim container,
 * its host, the confetti and the clapper boards are covered on the same scene.
 */
#include "game/levels/complete/NextLevelPanel.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/core/StreamingManager.h"
#include "game/core/data/ClaimPanelQuoteData.h"
#include "game/core/data/FernvaleConfig.h"
#include "game/core/ui/CustomButton.h"
#include "game/features/specials/SpecialLevelChapter.h"
#include "game/levels/LevelManager.h"
#include "game/levels/complete/ClaimPanelContainer.h"
#include "game/levels/complete/ClapperBoard.h"
#include "game/levels/complete/DefaultPanelContainer.h"
#include "game/levels/complete/FxPanel.h"
#include "game/services/iap/IAPManager.h"
#include "sdk/remote/RemoteValues.h"
#include "services/purchases/Tradwin.h"
#include "tests/support/GameSceneFixture.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using game::GameState;
using game::LevelEndChoice;

/// The game scene once started, the level "7" in play and counters on the hub.
class CompletePanel : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        StartGameScene();
        RunFor(1.f);
        // The panel compares level ids, so the scene gets a known one that a test can change
        // during the wait.
        Levels().currentLevelId = "7";
        auto& hub = Hub();
        // Subscribed after the first second of play, so level loads made while starting up are not
        // counted.
        subscriptions.emplace_back(hub.OnLoadLevelAsset, [this] { ++loads; });
        subscriptions.emplace_back(hub.OnClickedNextButton, [this] { ++nextEvents; });
    }
    void TearDown() override {
        // Goes before the base teardown, while the hub that the subscriptions belong to is still
        // there.
        subscriptions.clear();
        sdk::RemoteValues::Clear();
        GameSceneTest::TearDown();
    }

    game::NextLevelPanel& Panel() { return *Ui().NextLevelPanel; }
    game::LevelManager& Levels() { return *Root().LevelManager; }
    // A missing component counts as inactive. The object's own flag is read, so a hidden parent
    // makes no difference.
    bool Active(const engine::Ref<engine::Component>& component) {
        return component && component->GetSceneObject()->ActiveSelf();
    }

    /// The hub's event, then the 0.75 s wait and one frame for the transition routine.
    void ShowAndWait() {
        Hub().ShowNextLevelPanel();
        // 0.8 s lies just past the 0.75 s wait, and the extra frame lets the routine switch the
        // container on.
        RunFor(0.8f);
        Frame();
    }

    int loads = 0;
    int nextEvents = 0;
    std::vector<engine::ScopedSubscription> subscriptions;
};

TEST_F(CompletePanel, StartsHidden) {
    EXPECT_FALSE(Panel().IsShown());
}

TEST_F(CompletePanel, ShowsThreeQuartersOfASecondAfterTheEventWithTheDefaultContainer) {
    Hub().ShowNextLevelPanel();
    RunFor(0.7f);
    EXPECT_FALSE(Panel().IsShown());
    RunFor(0.1f);
    EXPECT_TRUE(Panel().IsShown());
    // The panel shows first and picks its container in the next frame, so checking the containers
    // without this frame would be too early.
    Frame();
    EXPECT_TRUE(Active(Panel().defaultPanelContainer));
    EXPECT_FALSE(Active(Panel().claimPanelContainer));
}

TEST_F(CompletePanel, ShowsOnlyWhileTheSameLevelIsInGame) {
    const struct Row {
        const char* name;
        bool homeFirst;
        bool levelChanges;
    } rows[] = {{"home page", true, false}, {"level changed during the wait", false, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Set in both branches, because the second row would otherwise inherit the home page state
        // of the first.
        Root().StreamingManager->gameState =
            row.homeFirst ? GameState::HomePage : GameState::GameIn;
        Levels().currentLevelId = "7";
        Hub().ShowNextLevelPanel();
        // Changed after the event and before the wait ends, so the panel must compare the id it
        // started with to the one in play when it would show.
        if (row.levelChanges) Levels().currentLevelId = "8";
        // Well past 0.75 s, so a hidden panel here means the show was dropped and not that it is
        // still to come.
        RunFor(1.f);
        EXPECT_FALSE(Panel().IsShown());
    }
}

TEST_F(CompletePanel, NextIsTakenOncePerShowAndHidesThePanelHalfASecondLater) {
    ShowAndWait();
    Panel().ClickGoNextLevelBtn();
    Panel().ClickGoNextLevelBtn();
    EXPECT_EQ(Panel().LevelEndChoice(), LevelEndChoice::NextLevel);
    EXPECT_EQ(nextEvents, 1);
    // 0.45 s and then 0.1 s more bracket the half second: still shown at 0.45 s, hidden at 0.55 s.
    RunFor(0.45f);
    EXPECT_TRUE(Panel().IsShown());
    RunFor(0.1f);
    EXPECT_FALSE(Panel().IsShown());
    EXPECT_FALSE(Panel()._isClicked);
    // The level start may come after the panel has hidden, so about a second passes in all before
    // the loads are counted.
    RunFor(0.5f);
    EXPECT_EQ(loads, 1) << "one level start for two presses";
}

TEST_F(CompletePanel, TheButtonsOfTheAssetTakeTheChoices) {
    engine::PointerEventData click;
    ShowAndWait();
    Panel().replayLevelButton->OnPointerClick(click);
    EXPECT_EQ(Panel().LevelEndChoice(), LevelEndChoice::ReplayLevel);
    // Gives the panel time to hide and release its guard. Without it the second show's press would
    // be ignored as a repeat.
    RunFor(1.f);
    ShowAndWait();
    Panel().nextLevelButton->OnPointerClick(click);
    EXPECT_EQ(Panel().LevelEndChoice(), LevelEndChoice::NextLevel);
    EXPECT_EQ(nextEvents, 1);
}

// The first choice of a show wins whichever button comes later, so the press on next neither
// changes the choice nor raises its event.
TEST_F(CompletePanel, ReplayKeepsTheChoiceAndASecondChoiceInTheSameShowIsIgnored) {
    ShowAndWait();
    Panel().ClickGoReplayLevelBtn();
    Panel().ClickGoReplayLevelBtn();
    Panel().ClickGoNextLevelBtn();
    EXPECT_EQ(Panel().LevelEndChoice(), LevelEndChoice::ReplayLevel);
    EXPECT_EQ(nextEvents, 0);
    RunFor(1.f);
    EXPECT_EQ(loads, 1);
}

TEST_F(CompletePanel, AResetScreenHidesThePanelHalfASecondLaterAndClearsTheGuard) {
    ShowAndWait();
    // Set by hand as if a choice had been made, so the test can show that a reset releases the
    // guard without any button.
    Panel()._isClicked = true;
    Hub().ResetScreen();
    RunFor(0.45f);
    EXPECT_TRUE(Panel().IsShown());
    RunFor(0.1f);
    EXPECT_FALSE(Panel().IsShown());
    EXPECT_FALSE(Panel()._isClicked);
}

TEST_F(CompletePanel, AutomaticNextTakesTheChoiceOneFrameAfterTheContentShows) {
    Panel().fernvaleConfig = std::make_shared<game::FernvaleConfig>();
    Panel().fernvaleConfig->autoNextLevel = true;
    Hub().ShowNextLevelPanel();
    // Stops on the very frame in which the panel appears, so the single frame below is the one
    // that takes the choice. The limit of 60 frames keeps a panel that never shows from hanging
    // the test.
    for (int frame = 0; frame < 60 && !Panel().IsShown(); ++frame) Frame();
    ASSERT_TRUE(Panel().IsShown());
    EXPECT_EQ(nextEvents, 0);
    Frame();
    EXPECT_EQ(nextEvents, 1);
    EXPECT_FALSE(Active(Panel().defaultPanelContainer)) << "no container in automatic mode";
    // The automatic path took the UI root and the offers manager from the composition root.
    EXPECT_EQ(Panel()._uiManager, Root().UiManager);
    EXPECT_EQ(Panel()._progressionOffersManager, Root().ProgressionOffersManager);
}

TEST_F(CompletePanel, AutomaticNextAfterACompletedChapterHandsOverToTheChapterFlow) {
    Panel().fernvaleConfig = std::make_shared<game::FernvaleConfig>();
    Panel().fernvaleConfig->autoNextLevel = true;
    auto chapter = std::make_shared<game::SpecialLevelChapter>();
    chapter->chapterPrompt = "PanelChapter";
    chapter->specialLevelids = {"LV_1"};
    // One level in the chapter and one completed, so the chapter counts as finished.
    chapter->SetCompletedLevelNumber(1);
    Levels().currentSpecialLevelChapter = chapter;
    int sequences = 0;
    engine::ScopedSubscription count(Hub().OnCurrentSpecialLevelSequenceCompleted,
                                     [&] { ++sequences; });
    ShowAndWait();
    EXPECT_EQ(sequences, 1);
    // The chapter's event takes the place of the ordinary next event. Raising both would start two
    // ways on from the same level.
    EXPECT_EQ(nextEvents, 0);
}

TEST(ClaimContainerRule, FrequencyPicksTheLevelNumbers) {
    const struct Row {
        // A positive frequency picks its multiples, 0 picks nothing and -1 picks every level. With
        // 7, levels 1 to 20 give 7 and 14, as 21 lies outside the range.
        int frequency;
        std::set<int> shownOn;
    } rows[] = {{5, {5, 10, 15, 20}},
                {0, {}},
                {-1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
                {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
                {7, {7, 14}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "frequency " << row.frequency);
        std::set<int> shown;
        for (int level = 1; level <= 20; ++level) {
            if (game::NextLevelPanel::IsClaimFrequencyLevel(level, row.frequency)) {
                shown.insert(level);
            }
        }
        EXPECT_EQ(shown, row.shownOn);
    }
}

/// The claim container switched on remotely, frequency 5, quotes for 30 levels.
class ClaimContainer : public CompletePanel {
protected:
    void SetUp() override {
        // Set before the scene is built by the base SetUp. The frequency is served as text and not
        // as a number.
        sdk::RemoteValues::Set(nlohmann::json{{"IsComplimentPanelEnabled", true},
                                              {"ComplimentPanelShowFrequency", "5"}});
        CompletePanel::SetUp();
        auto quotes = std::make_shared<game::ClaimPanelQuoteData>();
        for (int i = 0; i < 30; ++i) quotes->QuoteDatas.push_back("quote " + std::to_string(i));
        Panel().claimPanelQuoteData = quotes;
        // The panel and its container each hold their own reference, so both are given the same
        // quotes.
        Panel().claimPanelContainer->_claimPanelQuoteData = quotes;
    }

    /// Whether the claim container shows for that level index.
    bool ShowsAt(int levelIndex) {
        // The index counts from zero while the frequency works on level numbers, so index 4 is the
        // fifth level.
        Levels().currentLevelIndex = levelIndex;
        ShowAndWait();
        const bool shown = Active(Panel().claimPanelContainer);
        EXPECT_NE(shown, Active(Panel().defaultPanelContainer)) << "exactly one container";
        // Hides the panel again and waits past its half second, so the helper can be called many
        // times on one scene.
        Hub().ResetScreen();
        RunFor(0.6f);
        return shown;
    }
};

TEST_F(ClaimContainer, ShowsOnEveryFifthLevelWhileQuotesLast) {
    std::vector<int> shown;
    // Index 34 is level 35 and a multiple of five, but the quotes end at index 29, so nothing
    // shows there. The loop runs on to 36 to include that case.
    for (int index = 0; index < 36; ++index) {
        if (ShowsAt(index)) shown.push_back(index);
    }
    EXPECT_EQ(shown, (std::vector<int>{4, 9, 14, 19, 24, 29}));
}

TEST_F(ClaimContainer, NeverShowsInSpecialModeOrWhenSwitchedOff) {
    Levels().currentLevelMode = game::LevelMode::Special;
    // Index 4 shows the container in normal mode with these settings, so the special mode alone is
    // what keeps it away.
    EXPECT_FALSE(ShowsAt(4));
    Levels().currentLevelMode = game::LevelMode::Normal;
    sdk::RemoteValues::Set(nlohmann::json{{"IsComplimentPanelEnabled", false}});
    EXPECT_FALSE(ShowsAt(4));
    sdk::RemoteValues::Set(
        nlohmann::json{{"IsComplimentPanelEnabled", true}, {"ComplimentPanelShowFrequency", "-1"}});
    // Index 2 is level 3, which is no multiple of five, so the container can show only because -1
    // means every level.
    EXPECT_TRUE(ShowsAt(2));
    sdk::RemoteValues::Set(
        nlohmann::json{{"IsComplimentPanelEnabled", true}, {"ComplimentPanelShowFrequency", "0"}});
    EXPECT_FALSE(ShowsAt(4));
}

TEST_F(ClaimContainer, TheHostShowsTheLevelsQuoteAndPlaysNotepadThenAnEntryAndItsFollowUp) {
    Levels().currentLevelIndex = 9;
    ShowAndWait();
    auto& claim = *Panel().claimPanelContainer;
    // The quote is picked by index and not by level number, so level 10 gets "quote 9".
    EXPECT_EQ(claim._hostQuoteText->GetText(), "quote 9");
    EXPECT_TRUE(claim._hostQuoteText->GetSceneObject()->ActiveSelf());
    auto host = claim._hostSkeletonAnimation;
    ASSERT_TRUE(host->GetSceneObject()->ActiveSelf());
    // Looks up the current entry of track 0 on each call, so the same helper sees each animation
    // as the sequence moves on.
    auto name = [&] { return host->CurrentEntry(0)->AnimationName(); };
    const auto& animations = host->Data().animations;
    EXPECT_EQ(name(), animations[game::ClaimPanelContainer::kNotepadAnimation].name);
    RunFor(animations[8].duration + 0.05f);
    // The entry is one of four even numbers and its follow-up is the next number, so entry 4 is
    // followed by animation 5. The test reads which one was picked, since any of the four is
    // accepted.
    const int entry = claim._selectedAnimationId;
    EXPECT_TRUE(entry == 0 || entry == 2 || entry == 4 || entry == 6) << entry;
    EXPECT_EQ(name(), animations[static_cast<std::size_t>(entry)].name);
    RunFor(animations[static_cast<std::size_t>(entry)].duration + 0.05f);
    EXPECT_EQ(name(), animations[static_cast<std::size_t>(entry + 1)].name);
    // The host and the quote have to be switched off with the panel, or they would still be active
    // at the next show.
    Hub().ResetScreen();
    RunFor(0.6f);
    EXPECT_FALSE(host->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(claim._hostQuoteText->GetSceneObject()->ActiveSelf());
}

TEST_F(CompletePanel, TheClaimBuyButtonHidesOnceTheNoAdsProductIsBought) {
    auto& claim = *Panel().claimPanelContainer;
    Root().iapManager->noAdsProduct.id = "quimbly.noads";
    const auto button = claim._buyNoAdsButton->GetSceneObject();
    ASSERT_TRUE(button->ActiveSelf());
    services::PurchaseInfo other;
    other.PurchasedProduct.id = "quimbly.hints";
    // Buying something else comes first, to show that the id is compared and that not just any
    // purchase hides the button.
    services::Tradwin::Purchased().Raise(other, true, false);
    EXPECT_TRUE(button->ActiveSelf());
    services::PurchaseInfo noAds;
    noAds.PurchasedProduct.id = "quimbly.noads";
    services::Tradwin::Purchased().Raise(noAds, true, false);
    EXPECT_FALSE(button->ActiveSelf());
}

/// The effects panel.
using Effects = CompletePanel;

TEST_F(Effects, ConfettiShowsWithTheNextLevelPanelEventForOneSecond) {
    auto& fx = *Ui().FxPanel;
    ASSERT_TRUE(fx.Confetti);
    EXPECT_FALSE(fx.Confetti->ActiveSelf());
    Hub().ShowNextLevelPanel();
    // Active at once with the event, without the 0.75 s that the panel itself waits.
    EXPECT_TRUE(fx.Confetti->ActiveSelf());
    // 0.95 s and 1.05 s bracket the one second for which the confetti stays.
    RunFor(0.95f);
    EXPECT_TRUE(fx.Confetti->ActiveSelf());
    RunFor(0.1f);
    EXPECT_FALSE(fx.Confetti->ActiveSelf());
}

TEST_F(Effects, AClapperBoardRestartedWhileMovingJumpsToItsEndThenRunsFromTheTop) {
    auto& fx = *Ui().FxPanel;
    ASSERT_EQ(fx.clapperBoards.size(), 2u);
    auto board = fx.clapperBoards[0];
    fx.PlayClapperBoard(board->GetClapperBoardType());
    EXPECT_EQ(board->Sprite->Position(), board->UpLoc->Position());
    // Half the duration puts the sprite between its two ends, so the restart below interrupts a
    // move that is really running.
    RunFor(board->duration / 2);
    const auto halfway = board->Sprite->Position();
    EXPECT_NE(halfway, board->UpLoc->Position());
    EXPECT_NE(halfway, board->DownLoc->Position());
    fx.PlayClapperBoard(board->GetClapperBoardType());
    EXPECT_EQ(board->Sprite->Position(), board->UpLoc->Position());
    // KillTarget returns how many moves it ended. A result of 2 would mean that the interrupted
    // move was still running beside the new one. The check itself stops the board, so it has to
    // come last.
    EXPECT_EQ(engine::TweenRunner::Current().KillTarget(board->Sprite), 1)
        << "only the new move runs";
}

} // namespace
