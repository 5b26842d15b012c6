/*
 * Registers a component that carries three name lists from the scene.
 */
#include "game/levels/order/LevelOrderDepot.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LevelOrderDepot);

} // namespace game
