// Stands in for the level-order switches manager with the least its callers need for now.
#include "game/levels/AB_TestManager.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(AB_TestManager);

} // namespace game
