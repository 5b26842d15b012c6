/*
 * Opens the hub by showing or hiding each card group, and leads back to the main level list on
 * exit. Initialize sends the game to the home page first, then decides group by group from the
 * trivia manager, the decision manager and the level list; without a root it stops before any of
 * this. CheckAnimalLevel and PlayDirectlyTrivia lead to side content without a click on a card.
 */
#include "game/features/hub/SpecialLevelsPopup.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/StreamingManager.h"
#include "game/features/decision/DecisionLevelsManager.h"
#include "game/features/hub/AnimalLevelsCardHandler.h"
#include "game/features/hub/JBLevelsCardHandler.h"
#include "game/features/hub/LeftOrRightLevelCardHandler.h"
#include "game/features/hub/TriviaLevelsCardHandler.h"
#include "game/features/trivia/TriviaQuizManager.h"
#include "game/levels/LevelManager.h"

#include <algorithm>

namespace game {

QUIMBLY_REGISTER_COMPONENT(SpecialLevelsPopup);

namespace SpecialLevelsPopupDetail {

/// Initialises the group when `isShown`, else hides it.
void ShowGroup(const engine::Ref<BaseSpecialLevelsCardHandler>& group, bool isShown) {
    if (!group) return;
    // The object is switched on before its cards are built. A hidden group isn't initialised here,
    // so it keeps what an earlier opening built.
    group->GetSceneObject()->SetActive(isShown);
    if (isShown) group->Initialize();
}

} // namespace SpecialLevelsPopupDetail

void SpecialLevelsPopup::Initialize() {
    PopupBase::Initialize();
    const auto root = Root();
    if (!root) return;
    if (root->StreamingManager) root->StreamingManager->ShowHomePage();
    const auto& trivia = root->TriviaQuizManager;
    // A negative levelIndexToUnlock hides the trivia group; 0 already shows it.
    SpecialLevelsPopupDetail::ShowGroup(
        triviaLevelsCardHandler, trivia && trivia->TriviaQuizLevelConfig()->levelIndexToUnlock >= 0);
    const auto& decisions = root->DecisionLevelsManager;
    const bool decisionsOn = decisions && decisions->IsAnimalLevelsActive();
    SpecialLevelsPopupDetail::ShowGroup(animalLevelsCardHandler, decisionsOn);
    // A decision level entered from the hub may still be active when the hub opens again, and it
    // is removed only in that case.
    if (decisionsOn && decisions->IsEnteredFromSpecialLevel() && decisions->HasAnyDecisionLevelActive()) {
        decisions->DestroyLevel();
    }
    const auto levels = GameManager::LevelsOf(root);
    // Uses the group's own name test, so the group is shown just when its handler would find at
    // least one level.
    const bool anyLeftOrRight =
        levels && std::any_of(levels->LevelPrefabNames.begin(), levels->LevelPrefabNames.end(),
                              &LeftOrRightLevelCardHandler::IsLeftOrRightLevelName);
    SpecialLevelsPopupDetail::ShowGroup(leftOrRightLevelCardHandler, anyLeftOrRight);
    SpecialLevelsPopupDetail::ShowGroup(jbLevelsCardHandler, true);
    if (scrollRect) scrollRect->SetEnabled(true);
    UpdateLanguage();
}

void SpecialLevelsPopup::ClickExit() {
    const auto root = Root();
    if (root && root->StreamingManager) {
        const auto& flow = root->StreamingManager;
        // Both settings are made before StartMovie and ShowGameIn, so the restart already runs
        // with them.
        flow->SetIsReturningFromSpecialLevelPanel(true);
        flow->SetLevelTypeToNormal();
        flow->StartMovie();
        flow->ShowGameIn();
    }
    if (root && root->EventManager) root->EventManager->CloseSpecialLevelEvent();
    // Raised even without a root, so the popup can still be closed.
    RaiseHidePopup(PopupType::SpecialLevels);
}

void SpecialLevelsPopup::UpdateLanguage() {
    TranslateUnlessEmpty(specialText, specialKey);
}

void SpecialLevelsPopup::CheckAnimalLevel() {
    const auto root = Root();
    const auto levels = GameManager::LevelsOf(root);
    // The conditional yields a temporary ref, which the const reference keeps alive to the end of
    // the method.
    const auto& decisions = root ? root->DecisionLevelsManager : engine::Ref<DecisionLevelsManager>();
    if (!levels || !decisions || !decisions->DecisionLevelsContainerData()) return;
    const int levelNumber = levels->currentLevelIndex + 1;
    // displayIndex counts levels from 1, hence the + 1 above; a level not in this list ends the
    // check.
    const auto display = decisions->DecisionLevelsContainerData()->DisplayLevelDataList();
    if (std::none_of(display.begin(), display.end(),
                     [&](const auto& entry) { return entry.displayIndex == levelNumber; })) {
        return;
    }
    const auto& reveals = decisions->RevealData();
    const auto reveal = std::find_if(reveals.begin(), reveals.end(), [&](const auto& entry) {
        return entry.popupLevelIndex == levelNumber;
    });
    // No reveal entry of this level counts as position -1.
    const int position = reveal == reveals.end() ? -1 : static_cast<int>(reveal - reveals.begin());
    // If the reveal entries are for levels 5, 12 and 20, level 12 has position 1, and a saved
    // index of 2 creates nothing. With no entry the position is -1, so a saved index of 0 creates
    // nothing.
    if (decisions->GetLastSavedLevelIndex() != position + 1) decisions->CreateDecisionLevel(false, 0);
}

void SpecialLevelsPopup::PlayDirectlyTrivia() {
    if (triviaLevelsCardHandler && triviaLevelsCardHandler->IsInitialized) {
        triviaLevelsCardHandler->Play();
    }
}

} // namespace game
