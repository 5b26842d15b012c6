/*
 * Turns a click into a popup request; without a game manager or its event manager, the click does
 * nothing.
 */
#include "game/services/shop/PopupOpenerButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(PopupOpenerButton);

void PopupOpenerButton::Click() {
    const auto& root = GameManager::Instance;
    if (root && root->EventManager) root->EventManager->ShowPopup(popupTypeToOpen);
}

} // namespace game
