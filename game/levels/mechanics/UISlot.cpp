/*
 * Registers the slot component with the engine; it adds no behaviour here.
 */
#include "game/levels/mechanics/UISlot.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(UISlot);

} // namespace game
