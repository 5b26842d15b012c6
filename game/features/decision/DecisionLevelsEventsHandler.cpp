/*
 * Connects the decision-level manager with the game's event hub, UI panels and drawing input.
 * ToggleEvents caches the root and hub and subscribes to both sides; hub events hide or show a
 * live level through ShowLevel, while manager events open the mode or tear it down.
 * CreateDecisionLevel turns drawing off and deactivates panels, and DestroyDecisionLevel reverses
 * that once the transition completes. Until ToggleEvents(true) has run, root_ and hub_ are empty
 * and the handlers skip the parts that need them.
 */
#include "game/features/decision/DecisionLevelsEventsHandler.h"

#include "game/core/CustomBehaviour.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "game/core/CurrentLevelType.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/ui/UIManager.h"
#include "game/features/decision/DecisionLevelsCanvasController.h"
#include "game/features/decision/DecisionLevelsManager.h"
#include "game/features/decision/DecisionsLevelBase.h"
#include "game/features/specials/SpecialLevelChapter.h"
#include "game/levels/LevelManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(DecisionLevelsEventsHandler);

// Looked up on the same object on first use and kept; a failed lookup is tried again at the next
// call. The game:: prefix is needed because this method's name hides the type.
engine::Ref<DecisionLevelsManager> DecisionLevelsEventsHandler::DecisionLevelsManager() {
    if (!_decisionLevelsManager) _decisionLevelsManager = GetComponent<game::DecisionLevelsManager>();
    return _decisionLevelsManager;
}

engine::Ref<DecisionLevelsCanvasController> DecisionLevelsEventsHandler::CanvasController() {
    const auto manager = DecisionLevelsManager();
    return manager ? manager->CanvasController() : engine::Ref<DecisionLevelsCanvasController>();
}

void DecisionLevelsEventsHandler::OnDestroy() {
    ToggleEvents(false);
    root_.Reset();
    hub_.Reset();
}

// root_ is assigned before the manager check, so it can be set with no subscription made. A
// missing hub skips only the four hub events; the manager and language events are still wired.
void DecisionLevelsEventsHandler::ToggleEvents(bool isToggled) {
    subscriptions_.clear();
    if (!isToggled) return;
    root_ = GameManager::Instance;
    const auto manager = DecisionLevelsManager();
    if (!root_ || !manager) return;
    hub_ = root_->EventManager;
    if (hub_) {
        subscriptions_.emplace_back(hub_->OnSpecialLevelOpened, [this] { CloseLevelPrefab(); });
        subscriptions_.emplace_back(hub_->OnSpecialLevelClosed, [this] { OpenLevelPrefab(); });
        subscriptions_.emplace_back(hub_->OnClickedNextButton,
                                    [this] { CheckOpenCloseConditions(); });
        subscriptions_.emplace_back(hub_->OnShowHomePagePanel, [this] { CloseLevelPrefab(); });
    }
    subscriptions_.emplace_back(manager->OnDecisionLevelCreated, [this] { CreateDecisionLevel(); });
    subscriptions_.emplace_back(manager->OnTransitionCompleted, [this] { DestroyDecisionLevel(); });
    subscriptions_.emplace_back(manager->OnOfferPanelCalled, [this] { DisableLevelMechanic(); });
    subscriptions_.emplace_back(root_->OnLanguageChanged, [this] { OnLanguageChanged(); });
}

void DecisionLevelsEventsHandler::CreateDecisionLevel() {
    if (hub_) hub_->OpenDecisionLevel();
    if (root_ && root_->UiManager) root_->UiManager->DeactivatePanelsForDecisionLevel();
    if (hub_) hub_->ResetScreen();
    if (root_) root_->ControlDrawMechanicsInteraction(false);
}

// The hub is told to close the mode and load the normal level before the decision level is
// destroyed; drawing and the panels come back last.
void DecisionLevelsEventsHandler::DestroyDecisionLevel() {
    if (hub_) {
        hub_->CloseDecisionLevel();
        hub_->LoadLevelAsset(CurrentLevelType::Normal);
    }
    if (const auto manager = DecisionLevelsManager()) manager->DestroyLevel();
    if (root_) {
        root_->ControlDrawMechanicsInteraction(true);
        if (root_->UiManager) root_->UiManager->TryActivatePanels();
    }
}

void DecisionLevelsEventsHandler::DisableLevelMechanic() {
    if (root_) root_->ControlDrawMechanicsInteraction(false);
}

// isShown refers to the decision level, so the UI panels go the opposite way: showing the level
// deactivates them. The active check at the top has to pass before CurrentDecisionLevel is used
// unchecked below.
void DecisionLevelsEventsHandler::ShowLevel(bool isShown) {
    const auto manager = DecisionLevelsManager();
    if (!manager || !manager->HasAnyDecisionLevelActive()) return;
    if (root_ && root_->UiManager) {
        if (isShown) {
            root_->UiManager->DeactivatePanelsForDecisionLevel();
        } else {
            root_->UiManager->ActivatePanelsForDecisionLevel();
        }
    }
    if (const auto& holder = manager->CurrentDecisionLevel->GameplayHolder()) holder->SetActive(isShown);
    if (const auto controller = CanvasController()) controller->GetSceneObject()->SetActive(isShown);
}

void DecisionLevelsEventsHandler::CloseLevelPrefab() {
    ShowLevel(false);
}

void DecisionLevelsEventsHandler::OpenLevelPrefab() {
    ShowLevel(true);
}

// The level shows unless special mode is on with its chapter unfinished. A missing level manager
// counts as normal mode, and a missing chapter in special mode counts as not done, which hides the
// level.
void DecisionLevelsEventsHandler::CheckOpenCloseConditions() {
    const auto manager = DecisionLevelsManager();
    if (!manager || !manager->HasAnyDecisionLevelActive()) return;
    const auto levels = GameManager::LevelsOf(root_);
    const bool normal = !levels || levels->currentLevelMode != LevelMode::Special;
    const bool chapterDone = levels && levels->currentSpecialLevelChapter &&
                             levels->currentSpecialLevelChapter->IsCompleted();
    if (normal || chapterDone) {
        OpenLevelPrefab();
    } else {
        CloseLevelPrefab();
    }
}

void DecisionLevelsEventsHandler::OnLanguageChanged() {
    if (const auto manager = DecisionLevelsManager()) manager->OnLanguageChanged.Raise();
}

} // namespace game
