/*
 * Runs the popup in which a player picks a special chapter and unlocks or plays it. The panel and
 * the unlock button are joined only through the manager's current chapter: the panel sets it when
 * it opens or a list entry is pressed, and the unlock button calls the manager directly, which
 * acts on that chapter. Opening reloads the list and then presses the offered chapter's own
 * button, so an offer and a manual pick share one path through ButtonOnClick.
 */
#include "game/features/specials/SpecialLevelOfferPopupPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/core/ui/CustomButton.h"
#include "game/features/specials/SpecialLevelChapterScrolviewController.h"
#include "game/features/specials/SpecialLevelViews.h"
#include "game/features/specials/SpecialLevelsManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SpecialLevelOfferPopupPanel);

void SpecialLevelOfferPopupPanel::InitializePanel(
    const engine::Ref<game::GameManager>& gameManager) {
    UIPanel::InitializePanel(gameManager);
    if (closeButton) {
        closeButton->Initialize(gameManager,
                                WeakAction(*this, &SpecialLevelOfferPopupPanel::HidePanel), true);
    }
    // The press goes straight to the manager, with no chapter passed along, so the current chapter
    // must be set before the button can be used. Without a manager the button stays unwired.
    if (unlockButton && gameManager && gameManager->SpecialLevelsManager) {
        unlockButton->Initialize(gameManager,
                                 WeakAction(*gameManager->SpecialLevelsManager,
                                            &SpecialLevelsManager::UnlockSpecialLevelChapter),
                                 true);
    }
    subscriptions_.clear();
    if (EventManager) {
        subscriptions_.emplace_back(EventManager->OnCreateLevel,
                                    WeakAction(*this, &SpecialLevelOfferPopupPanel::HidePanel));
        subscriptions_.emplace_back(
            EventManager->OnShowOfferPopupPanel,
            WeakHandler(*this, [](SpecialLevelOfferPopupPanel& self,
                                  const std::shared_ptr<SpecialLevelChapter>& chapter) {
                self.PreparePopUpAndShow(chapter);
            }));
    }
    // The controller gets the game manager before LoadList asks it to build the list.
    if (scrolviewController) scrolviewController->Initialize(gameManager);
    LoadList();
}

void SpecialLevelOfferPopupPanel::ShowPanel() {
    UIPanel::ShowPanel();
    LoadList();
    // Uses the general price only; ButtonOnClick refines it once a particular chapter is chosen.
    SpecialLevelViews::ShowUnlockButton(UnlockNowLcl, VideoImg,
                                        SpecialLevelViews::IsUnlockFree(GameManager));
}

void SpecialLevelOfferPopupPanel::PreparePopUpAndShow(
    const std::shared_ptr<SpecialLevelChapter>& chapter) {
    if (GameManager && GameManager->SpecialLevelsManager) {
        GameManager->SpecialLevelsManager->SetCurrentSpecialChapter(chapter);
    }
    ShowPanel();
    if (!scrolviewController) return;
    // Looked up after ShowPanel, because that call reloads the list. A chapter without a button
    // leaves the panel open with its frame not refreshed.
    if (const auto button = scrolviewController->GetButtonByChapterData(chapter)) {
        button->InvokeButtonClick();
    }
}

void SpecialLevelOfferPopupPanel::ButtonOnClick(
    const std::shared_ptr<SpecialLevelChapter>& chapter) {
    if (!chapter) return;
    if (GameManager && GameManager->SpecialLevelsManager) {
        GameManager->SpecialLevelsManager->SetCurrentSpecialChapter(chapter);
    }
    // An unlocked chapter reads as free whatever the price, matching UnlockSpecialLevelChapter,
    // which opens it without spending a bonus or requesting a video.
    SpecialLevelViews::ShowUnlockButton(
        UnlockNowLcl, VideoImg,
        chapter->IsUnlocked() || SpecialLevelViews::IsUnlockFree(GameManager));
    RefreshChapterFrame(chapter);
    if (scrolviewController) scrolviewController->ResfreshButtonsSelectedState(chapter);
}

void SpecialLevelOfferPopupPanel::RefreshChapterFrame(
    const std::shared_ptr<SpecialLevelChapter>& chapter) {
    if (!chapter) return;
    SpecialLevelViews::ShowChapter(GameManager, *chapter, chapterPromptText, chapterImage,
                                   chapterDifficultyLabel, chapterDifficultyText);
}

// Sets the look alone, without asking for the price; the next ShowPanel or ButtonOnClick computes
// it again.
void SpecialLevelOfferPopupPanel::SetUnlockButtonToFree() {
    SpecialLevelViews::ShowUnlockButton(UnlockNowLcl, VideoImg, true);
}

void SpecialLevelOfferPopupPanel::SetUnlockButtonToRewarded() {
    SpecialLevelViews::ShowUnlockButton(UnlockNowLcl, VideoImg, false);
}

void SpecialLevelOfferPopupPanel::LoadList() {
    if (!scrolviewController) return;
    // The handler is handed over on each load, so entries of a reloaded list also report to
    // ButtonOnClick.
    scrolviewController->LoadScrollview(
        WeakHandler(*this, [](SpecialLevelOfferPopupPanel& self,
                              const std::shared_ptr<SpecialLevelChapter>& chapter) {
            self.ButtonOnClick(chapter);
        }));
}

void SpecialLevelOfferPopupPanel::OnDestroy() {
    subscriptions_.clear();
    UIPanel::OnDestroy();
}

} // namespace game
