/*
 * Only registers the component; it adds no behaviour of its own.
 */
#include "game/levels/AB_TestManager.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(AB_TestManager);

} // namespace game
