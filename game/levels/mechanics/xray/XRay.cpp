/*
 * Sets up a draggable lens in two steps: the drag with its extras and slot, then the completion
 * from the level's action and delay.
 */
#include "game/levels/mechanics/xray/XRay.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(XRay);

void XRay::InitializeForDefault(const engine::Ref<game::GameManager>& gameManager,
                                Action levelAction, int slotIndex, float completionDelay) {
    InitializeDraggable(gameManager, MechanicExtras, slotIndex);
    InitializeCompleting(CompletionList(std::move(levelAction), completionDelay, false));
}

} // namespace game
