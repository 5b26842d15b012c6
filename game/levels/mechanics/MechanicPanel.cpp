/*
 * Sets up the bottom slot row and icon strip, then ties the panel's visibility to the level hub.
 * InitializePanel must run first, because it makes the subscriptions that later call ShowPanel.
 * Subscription tokens carry that state from set-up to OnDestroy.
 */
#include "game/levels/mechanics/MechanicPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/core/tools/GenericTools.h"
#include "game/levels/LevelManager.h"
#include "game/levels/mechanics/BottomSlots.h"
#include "game/levels/mechanics/IconDisplay.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(MechanicPanel);

void MechanicPanel::InitializePanel(const engine::Ref<game::GameManager>& gameManager) {
    UIPanel::InitializePanel(gameManager);
    if (BottomSlots) BottomSlots->Initialize(gameManager);
    if (IconDisplay) IconDisplay->Initialize(gameManager);
    if (!EventManager) return;
    // Token 0 stands for "not subscribed", so initialising the panel again does not add a second
    // handler.
    if (reviveToken_ == 0) {
        reviveToken_ = EventManager->OnReviveMechanics.Subscribe(WeakHandler(
            *this, [](MechanicPanel& self, bool isRevive) { self.ReviveMechanics(isRevive); }));
    }
    if (normalToken_ == 0) {
        normalToken_ = EventManager->OnSetLevelTypeToNormal.Subscribe(
            WeakAction(*this, [](MechanicPanel& self) { self.ShowPanel(); }));
    }
}

void MechanicPanel::ShowPanel() {
    if (!enable) {
        HidePanel();
        return;
    }
    SetEnableIconDisplay();
    UIPanel::ShowPanel();
}

void MechanicPanel::SetEnableIconDisplay() {
    // Falls back to the global instance when the panel holds no manager. If the manager or its
    // level manager is null, isSpecial is false and the strip is shown.
    const auto& root = GameManager ? GameManager : GameManager::Instance;
    const bool isSpecial =
        root && root->LevelManager && root->LevelManager->currentLevelMode == LevelMode::Special;
    GenericTools::SetActive(IconDisplay, !isSpecial);
}

void MechanicPanel::ReviveMechanics(bool /*isRevive*/) {}

void MechanicPanel::OnDestroy() {
    if (EventManager) {
        EventManager->OnReviveMechanics.Unsubscribe(reviveToken_);
        EventManager->OnSetLevelTypeToNormal.Unsubscribe(normalToken_);
    }
    reviveToken_ = normalToken_ = 0;
    UIPanel::OnDestroy();
}

} // namespace game
