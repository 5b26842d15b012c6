/*
 * Answers the decision-level manager's events by instantiating panels under this object, moving
 * the live level's canvas to the HUD sorting layer and clearing finished panels. ToggleEvents
 * wires the events, and each panel kind has one reference that CreatePanel or
 * CreateTransitionPanel fills from a template path in the container data. A destroyed level leads
 * to CreateTransitionPanel; completing the transition, or preparing another level, leads to
 * TryDestroy. The panel-creating handlers rely on the manager that ToggleEvents checked before
 * subscribing.
 */
#include "game/features/decision/DecisionLevelsCanvasController.h"

#include "game/core/CustomBehaviour.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/features/decision/DecisionLevelsFailPanel.h"
#include "game/features/decision/DecisionLevelsGameOverPanel.h"
#include "game/features/decision/DecisionLevelsManager.h"
#include "game/features/decision/DecisionLevelsTemplate.h"
#include "game/features/decision/DecisionLevelsWinPanel.h"
#include "game/features/decision/DecisionsLevelBase.h"
#include "game/features/decision/TransitionPanel.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(DecisionLevelsCanvasController);

// Clearing first keeps a repeated call from doubling the handlers: turning on twice leaves one
// set, and turning off, or having no manager, leaves none.
void DecisionLevelsCanvasController::ToggleEvents(bool isToggled) {
    subscriptions_.clear();
    if (!isToggled || !decisionLevelsManager) return;
    auto& manager = *decisionLevelsManager;
    auto& subs = subscriptions_;
    subs.emplace_back(manager.OnSetPanelTransform, [this] { OnSetHudCanvas(); });
    // The win path moves the layer and builds its panel on one event; the fail path splits these
    // between OnFailPanelCalled and OnFailPanelAppeared.
    subs.emplace_back(manager.OnSuccessPanelAppeared, [this] {
        OnSetWinFailPanelCanvas();
        CreateWinPanel();
    });
    subs.emplace_back(manager.OnFailPanelCalled, [this] { OnSetWinFailPanelCanvas(); });
    subs.emplace_back(manager.OnGameOverPanelAppeared, [this] { CreateGameOverPanel(); });
    subs.emplace_back(manager.OnFailPanelAppeared, [this] { CreateFailPanel(); });
    subs.emplace_back(manager.OnOfferPanelCalled, [this] { CreateOfferPanel(); });
    subs.emplace_back(manager.OnBeforeDecisionLevelCreated, [this] { TryDestroy(); });
    subs.emplace_back(manager.OnDecisionLevelDestroyed, [this] { CreateTransitionPanel(); });
    subs.emplace_back(manager.OnTransitionCompleted, [this] { TransitionCompleted(); });
}

template <class T> engine::Ref<T> DecisionLevelsCanvasController::MakePanel(const std::string& path) {
    const auto panel = DecisionLevelsTemplate::Instantiate<T>(path, GetTransform());
    if (!panel) {
        engine::EngineLog::Error("Decision levels: the panel template " + path +
                                 " did not instantiate");
    }
    return panel;
}

// The handlers capture this, so they go before the references. Reset drops the references without
// calling engine::Destroy on the panel objects, unlike TryDestroy.
void DecisionLevelsCanvasController::OnDestroy() {
    ToggleEvents(false);
    failPanel_.Reset();
    gameOverPanel_.Reset();
    winPanel_.Reset();
    transitionPanel_.Reset();
}

// The layer name is the name of the HUD canvas's scene object, so renaming that object changes the
// layer asked for; without a HUD canvas the name is empty.
std::string DecisionLevelsCanvasController::HudLayerName() const {
    return hudCanvas ? hudCanvas->GetSceneObject()->Name() : std::string();
}

void DecisionLevelsCanvasController::OnSetHudCanvas() {
    if (decisionLevelsManager) decisionLevelsManager->SetCurrentTargetCanvas(hudCanvas);
}

void DecisionLevelsCanvasController::OnSetWinFailPanelCanvas() {
    if (!decisionLevelsManager || !decisionLevelsManager->CurrentDecisionLevel) return;
    if (const auto& canvas = decisionLevelsManager->CurrentDecisionLevel->GetCanvas()) {
        canvas->SetSortingLayerName(HudLayerName());
    }
}

// Dereferences the manager unchecked, so a caller needs one set. When MakePanel fails, panel
// becomes empty rather than keeping its former value.
template <class T>
void DecisionLevelsCanvasController::CreatePanel(engine::Ref<T>& panel,
                                                 std::string DecisionLevelsContainerData::*path) {
    const auto& container = decisionLevelsManager->DecisionLevelsContainerData();
    if (container) panel = MakePanel<T>((*container).*path);
}

void DecisionLevelsCanvasController::CreateGameOverPanel() {
    CreatePanel(gameOverPanel_, &DecisionLevelsContainerData::decisionLevelsGameOverPanel);
}

void DecisionLevelsCanvasController::CreateFailPanel() {
    CreatePanel(failPanel_, &DecisionLevelsContainerData::decisionLevelsFailPanel);
}

void DecisionLevelsCanvasController::CreateWinPanel() {
    CreatePanel(winPanel_, &DecisionLevelsContainerData::decisionLevelsWinPanel);
}

void DecisionLevelsCanvasController::CreateOfferPanel() {
    if (const auto& root = GameManager::Instance; root && root->EventManager) {
        root->EventManager->ShowPopup(PopupType::DecisionLevelsOffer);
    }
}

void DecisionLevelsCanvasController::CreateTransitionPanel() {
    if (!decisionLevelsManager) return;
    // A level entered from the special levels skips the transition panel: completion is raised
    // here directly, ahead of the popup request, so the handlers of OnTransitionCompleted still
    // get their event.
    if (decisionLevelsManager->IsEnteredFromSpecialLevel()) {
        decisionLevelsManager->OnTransitionCompleted.Raise();
        if (const auto& root = GameManager::Instance; root && root->EventManager) {
            root->EventManager->ShowPopup(PopupType::SpecialLevels);
        }
        return;
    }
    const auto& container = decisionLevelsManager->DecisionLevelsContainerData();
    if (!container) return;
    transitionPanel_ = MakePanel<TransitionPanel>(container->transitionPanel);
    if (!transitionPanel_) return;
    if (const auto canvas = transitionPanel_->GetComponent<engine::Canvas>()) {
        canvas->SetSortingLayerName(HudLayerName());
    }
    transitionPanel_->GetTransform()->SetAsFirstSibling();
}

void DecisionLevelsCanvasController::DestroyFailPanel() {
    if (failPanel_) engine::Destroy(failPanel_->GetSceneObject());
    failPanel_ = {};
}

// Each reference is emptied after its object is destroyed, so a second call finds nothing to
// destroy. transitionPanel_ is left as it is.
void DecisionLevelsCanvasController::TryDestroy() {
    if (winPanel_) engine::Destroy(winPanel_->GetSceneObject());
    if (gameOverPanel_) engine::Destroy(gameOverPanel_->GetSceneObject());
    DestroyFailPanel();
    winPanel_ = {};
    gameOverPanel_ = {};
}

} // namespace game
