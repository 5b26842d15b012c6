/*
 * Loads the chapter list before each show and leaves the list itself to the scroll view
 * controller.
 */
#include "game/features/specials/SpecialLevelsPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/core/GameManager.h"
#include "game/core/localization/LocalizationPinned.h"
#include "game/features/specials/SpecialLevelChapterScrolviewController.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SpecialLevelsPanel);

void SpecialLevelsPanel::InitializePanel(const engine::Ref<game::GameManager>& gameManager) {
    UIPanel::InitializePanel(gameManager);
    if (SpecialLevelLcl) SpecialLevelLcl->InitializeForLocalization(gameManager, "SPECIAL_LEVELS");
    // The controller gets the game manager before it is asked to load.
    if (scrolviewController) scrolviewController->Initialize(gameManager);
    if (scrolviewController) scrolviewController->LoadScrollviewWithChapterPicks();
    // The base version is named because this class's override would load the list a second time.
    UIPanel::ShowPanel();
}

void SpecialLevelsPanel::ShowPanel() {
    if (scrolviewController) scrolviewController->LoadScrollviewWithChapterPicks();
    UIPanel::ShowPanel();
}

} // namespace game
