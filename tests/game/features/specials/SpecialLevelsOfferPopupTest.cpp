/*
 * Checks the chapter offer popup from its opening by the flow driver to its closing, in the
 * shipped scene with a normal level playing behind it. The popup shows its chapter and words its
 * button by whether an unlock bonus is left. The button hands over to the special levels manager,
 * which spends the bonus or asks for a video. While the popup is up the gameplay canvas is off,
 * and closing has to turn it on again.
 */
#include "game/features/specials/SpecialLevelsOfferPopup.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/StreamingManager.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/core/popups/PopupManager.h"
#include "game/features/mission/ChristmasEventManager.h"
#include "game/features/specials/SpecialLevelsManager.h"
#include "game/levels/LevelManager.h"
#include "tests/support/LevelFixture.h"

#include <string>

namespace {

/// The shipped scene with the chapter offer popup opened through the flow driver on the first
/// chapter of the shipped set.
class SpecialLevelsOfferPopupTest : public testing_support::LevelTest {
protected:
    // The assertions in here end just this helper, so a test goes on after a failed opening. The
    // level has to be playing before the popup is asked for, as it would be in the game.
    void Open() {
        StartWithOrder({"LV_1"});
        ASSERT_TRUE(RunUntilLevelPlays());
        const auto& chapters = Root().SpecialLevelsManager->GetAllSpecialLevelChapters();
        ASSERT_FALSE(chapters.empty()) << "the scene ships a chapter set";
        chapter = chapters.front();
        Root().StreamingManager->ShowPopUpPanel(chapter);
        popup = Root()
                    .popupManager->Get(game::PopupType::SpecialLevelsOffer)
                    .As<game::SpecialLevelsOfferPopup>();
        ASSERT_TRUE(popup);
    }
    bool IsOpen() const {
        return game::GameManager::Instance->popupManager->IsOpen(
            game::PopupType::SpecialLevelsOffer);
    }
    bool GameplayCanvasEnabled() { return Root().GameplayCanvas()->Enabled(); }
    // Falls back to the key when there is no translation, so expected texts hold in either case.
    static std::string Term(const char* key) {
        return game::LocalizationManagerFV::Translate(key).value_or(key);
    }

    std::shared_ptr<game::SpecialLevelChapter> chapter;
    engine::Ref<game::SpecialLevelsOfferPopup> popup;
};

TEST_F(SpecialLevelsOfferPopupTest, TheFlowDriverOpensThePopupFilledWithItsChapter) {
    Open();
    EXPECT_TRUE(popup->CurrentChapter() == chapter);
    EXPECT_TRUE(Root().SpecialLevelsManager->currentSpecialLevelChapter == chapter);
    EXPECT_EQ(popup->chapterImage->GetSprite().name, chapter->thumbnailSprite.name);
    EXPECT_EQ(popup->chapterPromptText->GetText(),
              game::LocalizationManagerFV::Translate(chapter->chapterPrompt)
                  .value_or(chapter->chapterPrompt));
    EXPECT_EQ(popup->unlockNowLcl->GetText(), Term("UNLOCK_NOW"));
    EXPECT_TRUE(popup->videoImg->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(GameplayCanvasEnabled());

    // Leaving by the exit gives the canvas back and leaves the chapter locked.
    popup->ClickExit();
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(GameplayCanvasEnabled());
    EXPECT_FALSE(chapter->IsUnlocked());
}

TEST_F(SpecialLevelsOfferPopupTest,
       WithAnUnlockBonusItReadsPlayAndItsButtonSpendsTheBonusAndCloses) {
    // Set before the opening, because the popup chooses its wording and hides the video image
    // while it is being filled.
    game::ChristmasEventManager::SetSpecialLevelUnlockBonus(1);
    Open();
    EXPECT_EQ(popup->unlockNowLcl->GetText(), Term("PLAY"));
    EXPECT_FALSE(popup->videoImg->GetSceneObject()->ActiveSelf());

    // Raises the button's own event instead of calling the method, so the wiring is tested too.
    popup->unlockButton->Clicked().Raise();
    EXPECT_EQ(game::ChristmasEventManager::SpecialLevelUnlockBonus(), 0);
    EXPECT_TRUE(chapter->IsUnlocked());
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(GameplayCanvasEnabled());
    EXPECT_EQ(Levels().currentLevelMode, game::LevelMode::Special);
    EXPECT_TRUE(Levels().currentSpecialLevelChapter == chapter);
}

TEST_F(SpecialLevelsOfferPopupTest, WithoutAVideoTheUnlockButtonStillClosesThePopup) {
    Open();
    // With no bonus and no video the request stays pending in the manager. The popup closes all
    // the same, so the player is not held in it.
    popup->UnlockLevel();
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(chapter->IsUnlocked());
    EXPECT_TRUE(Root().SpecialLevelsManager->IsTryingToUnlockSpecialLevelWithRewarded());
}

} // namespace
