/*
 * Shows the chapter list when the hub announces a completed chapter and hides it on a screen
 * reset. `InitializePanel` sets up the labels, the list and both subscriptions; each later show
 * rebuilds the list before the panel appears.
 */
#include "game/features/specials/SpecialLevelChapterCompletionPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/core/localization/LocalizationPinned.h"
#include "game/features/specials/SpecialLevelChapterScrolviewController.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SpecialLevelChapterCompletionPanel);

void SpecialLevelChapterCompletionPanel::InitializePanel(
    const engine::Ref<game::GameManager>& gameManager) {
    UIPanel::InitializePanel(gameManager);
    const auto pin = [&gameManager](const engine::Ref<LocalizationPinned>& text, const char* key) {
        if (text) text->InitializeForLocalization(gameManager, key);
    };
    pin(ChapterCompletedLcl, "CHAPTER_COMPLETED");
    pin(OtherSpecialLevelsLcl, "OTHER_SPECIAL_LEVELS");
    pin(BackButtonText, "BACK");
    if (scrolviewController) scrolviewController->Initialize(gameManager);
    // The list is loaded before it is marked, so on the first initialisation it jumps straight to
    // its target. Loads made by `ShowPanel` come after the mark and glide.
    if (scrolviewController) scrolviewController->LoadScrollviewWithChapterPicks();
    if (scrolviewController) scrolviewController->SetAsCompletionPanelScroll();
    // Dropping the old subscriptions keeps a repeated initialisation from answering each event
    // twice.
    subscriptions_.clear();
    if (!EventManager) return;
    // The order matters: `ShowPanel` destroys and recreates the buttons, so a tick animation
    // started before it would be lost with the old button.
    subscriptions_.emplace_back(EventManager->OnShowSpecialChapterCompletionPanel,
                                WeakAction(*this, [](SpecialLevelChapterCompletionPanel& self) {
                                    self.ShowPanel();
                                    self.TryScaleUpLatestCompletedChapter();
                                }));
    subscriptions_.emplace_back(EventManager->OnResetScreen,
                                WeakAction(*this, &SpecialLevelChapterCompletionPanel::HidePanel));
}

void SpecialLevelChapterCompletionPanel::ShowPanel() {
    if (scrolviewController) scrolviewController->LoadScrollviewWithChapterPicks();
    UIPanel::ShowPanel();
}

void SpecialLevelChapterCompletionPanel::TryScaleUpLatestCompletedChapter() {
    if (scrolviewController) scrolviewController->TryScaleUpLatestCompletedChapter();
}

void SpecialLevelChapterCompletionPanel::OnDestroy() {
    subscriptions_.clear();
    UIPanel::OnDestroy();
}

} // namespace game
