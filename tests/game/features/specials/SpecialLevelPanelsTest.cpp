// The chapter screens of the shipped scene on a chapter set of the test's own.

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/StreamingManager.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/core/popups/PopupManager.h"
#include "game/core/ui/CustomButton.h"
#include "game/core/ui/UIManager.h"
#include "game/features/specials/PopupPanel.h"
#include "game/features/specials/SpecialLevelChapterButton.h"
#include "game/features/specials/SpecialLevelChapterCompletionPanel.h"
#include "game/features/specials/SpecialLevelChapterProgressBar.h"
#include "game/features/specials/SpecialLevelChapterScrolviewController.h"
#include "game/features/specials/SpecialLevelOfferButtonPanel.h"
#include "game/features/specials/SpecialLevelOfferPopupPanel.h"
#include "game/features/specials/SpecialLevelsChapterProgressPanel.h"
#include "game/features/specials/SpecialLevelsOfferPopup.h"
#include "game/features/specials/SpecialLevelsPanel.h"
#include "game/levels/LevelManager.h"
#include "game/levels/order/ChapterOfferRemote_AB.h"
#include "sdk/remote/RemoteValues.h"
#include "tests/game/features/specials/SpecialChaptersFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using testing_support::Chapter;

// Opens the chapter screens and compares what they show with the state of the chapters behind
// them. A test sets that state first and then shows a screen, and shows it again after a change,
// since lists and icons are worked out on showing. Screens are opened directly or through the hub,
// and a chosen chapter ends up as the manager's current one. Scrolling, ticks and bar widths move
// on game time, so those checks follow a RunFor.
class SpecialLevelPanelsTest : public testing_support::SpecialChaptersTest {
protected:
    static void Complete(const Chapter& chapter) {
        // A completed chapter is both unlocked and has as many levels done as it has ids; the list
        // tells it apart from one that is merely unlocked.
        chapter->SetIsUnlocked(true);
        chapter->SetCompletedLevelNumber(static_cast<int>(chapter->specialLevelids.size()));
    }
    static bool Shown(const engine::Ref<engine::Image>& image) {
        return image->GetSceneObject()->ActiveSelf();
    }
    /// The chapters of the list's buttons in their children's order.
    static std::vector<Chapter>
    ChildOrder(const game::SpecialLevelChapterScrolviewController& list) {
        // The children's order is what the player sees. It differs from list.buttons, which keeps
        // the order of the chapter set.
        std::vector<Chapter> order;
        for (int i = 0; i < list.scrollviewContent->ChildCount(); ++i) {
            const auto child = list.scrollviewContent->GetChild(i)->GetSceneObject();
            order.push_back(child->GetComponent<game::SpecialLevelChapterButton>()->Chapter());
        }
        return order;
    }
    static float ScrollX(const game::SpecialLevelChapterScrolviewController& list) {
        return list.scrollRect->NormalizedPosition().x;
    }
    game::SpecialLevelChapterScrolviewController& HomeList() {
        return *Ui().specialLevelsPanel->scrolviewController;
    }
};

TEST_F(SpecialLevelPanelsTest, TheHomeListPutsCompletedChaptersFirstAndScrollsToTheFirstLocked) {
    StartWithThreeChapters();
    // Chapters A and C are completed and B stays locked, so the expected order of C, A, B differs
    // from both the set's order and its reverse.
    Complete(ChapterAt(0));
    Complete(ChapterAt(2));
    Ui().specialLevelsPanel->ShowPanel();
    auto& list = HomeList();
    ASSERT_EQ(list.buttons.size(), 3u);
    EXPECT_EQ(ChildOrder(list), (std::vector<Chapter>{ChapterAt(2), ChapterAt(0), ChapterAt(1)}))
        << "the last completed chapter first";
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(list.buttons[i]->Chapter() == ChapterAt(i));
    // The scroll positions are indexed like list.buttons: B has index 1 there, although it is the
    // third child on screen.
    EXPECT_NEAR(ScrollX(list), list.normalizedXPositions[1], 1e-3);
    EXPECT_EQ(list.buttons[1]->GetSceneObject()->Name(), "TEST_CHAPTER_B Button");

    const auto& done = list.buttons[0];
    EXPECT_TRUE(Shown(done->checkOnImage));
    EXPECT_FALSE(Shown(done->videoImage));
    EXPECT_FALSE(done->Interactable());
    EXPECT_TRUE(Shown(list.buttons[1]->videoImage)) << "a locked chapter costs a video";

    // Unlocking a chapter does not redraw the list by itself, so the panel is shown again. With no
    // locked chapter to aim at, the list scrolls to its far end, 1.
    ChapterAt(1)->SetIsUnlocked(true);
    Ui().specialLevelsPanel->ShowPanel();
    EXPECT_NEAR(ScrollX(HomeList()), 1.f, 1e-3) << "nothing locked";
    EXPECT_FALSE(Shown(HomeList().buttons[1]->videoImage));
}

TEST_F(SpecialLevelPanelsTest, APressedChapterButtonPicksTheChapterAndReportsIt) {
    StartWithThreeChapters();
    // Set before the panel is shown, because the video icons are decided at that point.
    SetBonus(1);
    Ui().specialLevelsPanel->ShowPanel();
    EXPECT_FALSE(Shown(HomeList().buttons[1]->videoImage)) << "a bonus unlock costs no video";
    // One press selects the chapter, unlocks it with the bonus and reports a click whose name is
    // built from the prompt and the page it came from.
    HomeList().buttons[1]->InvokeButtonClick();
    EXPECT_TRUE(Manager().currentSpecialLevelChapter == ChapterAt(1));
    EXPECT_TRUE(ChapterAt(1)->IsUnlocked());
    EXPECT_NE(
        std::find(clicks.begin(), clicks.end(), "SpecialLevel_TEST_CHAPTER_B_OpenedByHomePage"),
        clicks.end());
}

TEST_F(SpecialLevelPanelsTest, TheCompletionPanelGlidesToTheFirstLockedAndGrowsTheTick) {
    StartWithThreeChapters();
    Complete(ChapterAt(0));
    // The current chapter has to be set before the panel opens, since it decides which button
    // becomes _currentButton and has its tick grow in.
    Manager().SetCurrentSpecialChapter(ChapterAt(0));
    Hub().ShowSpecialChapterCompletionPanel();
    const auto& panel = Ui().specialLevelChapterCompletionPanel;
    ASSERT_TRUE(panel->IsShown());
    auto& list = *panel->scrolviewController;
    const float target = list.normalizedXPositions[1];
    // The list opens 0.1 short of the first locked chapter, which leaves a distance to glide.
    EXPECT_NEAR(ScrollX(list), target - 0.1f, 1e-3);
    const auto tick = list._currentButton->checkOnImage->GetTransform();
    EXPECT_NEAR(tick->LocalScale().x, 0.f, 1e-3);

    // 0.9 seconds lies between the two animations: the tick has finished growing while the glide
    // has not begun.
    RunFor(0.9f);
    EXPECT_NEAR(ScrollX(list), target - 0.1f, 1e-3) << "the glide waits 1 s";
    EXPECT_NEAR(tick->LocalScale().x, 1.f, 1e-3) << "the tick grew in after 0.4 s";
    // Now 2.6 seconds in, past both the 1 second wait and the glide itself.
    RunFor(1.7f);
    EXPECT_NEAR(ScrollX(list), target, 1e-3);

    Hub().ResetScreen();
    EXPECT_FALSE(panel->IsShown());
}

TEST_F(SpecialLevelPanelsTest, AConsumedDotStaysOffAndTheTutorialHandShowsOnce) {
    StartWithThreeChapters();
    // Starts from the values already served and changes one switch, so the rest of the remote
    // setup stays as it was.
    auto values = sdk::RemoteValues::All();
    values["IsNotificationTutorialActive"] = true;
    sdk::RemoteValues::Set(values);
    auto& button = *Ui().specialLevelOfferButtonPanel;
    button.SetActiveNotification(true);
    EXPECT_TRUE(Shown(button.notificationImage));
    EXPECT_TRUE(button._tutorialObject->ActiveSelf());
    // The showing is recorded in stored preferences, which is what keeps the hand from coming back
    // when the dot is turned on again.
    EXPECT_EQ(engine::StoredPreferences::GetInt("IsNotificationTutorialShown", 0), 1);

    button.CheckAndShowPanel();
    EXPECT_FALSE(button._tutorialObject->ActiveSelf());
    // Turning the dot off does more than hide it: it also marks the notification as consumed, and
    // while that mark is 1, turning it on has no effect.
    button.SetActiveNotification(false);
    EXPECT_EQ(Levels().IsThreeIndexedSpecialLevelNotificationConsumed(), 1);
    button.SetActiveNotification(true);
    EXPECT_FALSE(Shown(button.notificationImage)) << "consumed until the rule clears it";
    EXPECT_FALSE(button._tutorialObject->ActiveSelf()) << "the hand shows once";

    // Clearing the mark alone shows nothing; the dot appears with the next call that turns it on.
    Levels().SetIsThreeIndexedSpecialLevelNotificationConsumed(0);
    button.SetActiveNotification(true);
    EXPECT_TRUE(Shown(button.notificationImage));
}

TEST_F(SpecialLevelPanelsTest, TheOfferButtonOpensThePopupOnTheFirstLockedChapterWhileOneIsLocked) {
    StartWithThreeChapters();
    // With chapter A unlocked, the first locked chapter is B, so a popup that simply took the
    // first chapter would fail.
    ChapterAt(0)->SetIsUnlocked(true);
    game::SpecialRemote_AB::Instance()->SpecialRemoteType =
        game::SpecialRemoteType::PopupIntersBlock;
    auto& button = *Ui().specialLevelOfferButtonPanel;
    button.ShowPanel();
    EXPECT_TRUE(button.IsShown());

    button.OnClickOfferButton();
    const auto popup = Root()
                           .popupManager->Get(game::PopupType::SpecialLevelsOffer)
                           .As<game::SpecialLevelsOfferPopup>();
    // Guards the dereference below in case no popup of this type is open.
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->CurrentChapter() == ChapterAt(1));
    EXPECT_NE(std::find(clicks.begin(), clicks.end(), "SpecialLevelButtonClick"), clicks.end());
    popup->ClickExit();

    for (const auto& chapter : Manager().GetAllSpecialLevelChapters()) chapter->SetIsUnlocked(true);
    // ShowPanel decides on visibility when it is called, so the button is hidden and asked again
    // after the chapters change. With nothing locked it stays hidden.
    button.HidePanel();
    button.ShowPanel();
    EXPECT_FALSE(button.IsShown()) << "every chapter unlocked";
}

TEST_F(SpecialLevelPanelsTest, TheProgressPanelFollowsTheChapterWhileItIsPlayed) {
    StartWithThreeChapters();
    const auto& panel = Ui().specialLevelsChapterProgressPanel;
    Hub().SetLevelTypeToSpecial(ChapterAt(0));
    EXPECT_TRUE(panel->IsShown());
    EXPECT_TRUE(panel->progressBar->specialLevelChapter == ChapterAt(0));
    // One level is done, so the bar shows completed plus one: 1 + 1 = 2, the second of this
    // chapter's two levels.
    ChapterAt(0)->SetCompletedLevelNumber(1);
    Hub().LoadLevelAsset(game::CurrentLevelType::Special);
    EXPECT_EQ(panel->progressBar->currentValue, 2) << "the level about to be played";
    Hub().SetLevelTypeToNormal();
    EXPECT_FALSE(panel->IsShown());
}

TEST_F(SpecialLevelPanelsTest, TheBarFillsAUnitPerLevelAndShowsTheCircleWhenFull) {
    StartWithThreeChapters();
    auto& bar = *Ui().specialLevelsChapterProgressPanel->progressBar;
    // One unit short of full, whatever maxValue the scene gives the bar.
    bar.SetProgressBar(bar.maxValue - 1);
    // The fill area grows to its new width over time, so the width is read only after 0.3 seconds.
    RunFor(0.3f);
    EXPECT_NEAR(bar.fillArea->SizeDelta().x, bar.fillUnitWidth * (bar.maxValue - 1), 1e-2);
    EXPECT_FALSE(bar.circle->ActiveSelf());
    bar.SetProgressBar(bar.maxValue);
    // No frame has run since the value was set: the circle does not wait for the fill to finish
    // growing.
    EXPECT_TRUE(bar.circle->ActiveSelf());
}

TEST_F(SpecialLevelPanelsTest, TheFreeModesCardTellsTheLevelThatUnlocksALockedChapter) {
    StartWithThreeChapters();
    auto& remote = *game::SpecialRemote_AB::Instance();
    remote.SpecialRemoteType = game::SpecialRemoteType::Free;
    // The first unlock comes at level 20 and each further locked chapter adds an interval of 20. A
    // is unlocked below, so only B stands before C, giving 20 + 1 * 20 = 40; counting A as well
    // would give 60.
    remote.popupPanelFirstShowLevelIndex = 20;
    Levels().levelCountInterval = 20;
    Levels().currentLevelIndex = 3;
    ChapterAt(0)->SetIsUnlocked(true);
    auto& card = *Ui().popupPanel;
    Hub().ShowPopupPanel(ChapterAt(2));
    EXPECT_TRUE(card.IsShown());
    // Falls back to the key when there is no translation, so the check does not depend on the
    // language in use.
    const auto unlocksAt =
        game::LocalizationManagerFV::Translate("UNLOCKS_AT").value_or("UNLOCKS_AT");
    EXPECT_EQ(card.infoText->GetText(), unlocksAt + " 40") << "one locked chapter before it";
    EXPECT_TRUE(card.unlockButton->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(card.playButton->GetSceneObject()->ActiveSelf());
    // The card switches the gameplay canvas off while it is up, and HidePanel has to switch it on
    // again.
    EXPECT_FALSE(Root().GameplayCanvas()->Enabled());
    card.HidePanel();
    EXPECT_TRUE(Root().GameplayCanvas()->Enabled());

    remote.SpecialRemoteType = game::SpecialRemoteType::PopupIntersBlock;
    // Chapter A is unlocked, so being locked cannot be what hides the play button here; the remote
    // type does.
    Hub().ShowPopupPanel(ChapterAt(0));
    EXPECT_FALSE(card.playButton->GetSceneObject()->ActiveSelf()) << "only the free mode plays";
}

TEST_F(SpecialLevelPanelsTest, TheOfferPanelFramesAndSelectsTheChapterItIsShownWith) {
    StartWithThreeChapters();
    auto& panel = *Ui().specialLevelOfferPopupPanel;
    Hub().ShowOfferPopupPanel(ChapterAt(1));
    EXPECT_TRUE(panel.IsShown());
    // Showing the panel already selects the chapter, before any button is pressed.
    EXPECT_TRUE(Manager().currentSpecialLevelChapter == ChapterAt(1));
    EXPECT_EQ(panel.chapterPromptText->GetText(), "TEST_CHAPTER_B");
    const auto& buttons = panel.scrolviewController->buttons;
    // Checks every button, so a frame left on a second chapter fails as surely as a missing one.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(Shown(buttons[i]->selectImage), i == 1) << "button " << i;
    }
    EXPECT_TRUE(Shown(panel.VideoImg)) << "locked, nothing owned, no bonus";

    ChapterAt(2)->SetIsUnlocked(true);
    // Pressing another button in this panel moves the selection, and the panel's own video icon is
    // worked out again for the newly chosen chapter.
    buttons[2]->InvokeButtonClick();
    EXPECT_TRUE(Manager().currentSpecialLevelChapter == ChapterAt(2));
    EXPECT_FALSE(Shown(panel.VideoImg)) << "an unlocked chapter plays for free";
}

} // namespace
