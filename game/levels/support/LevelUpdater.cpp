/*
 * Registers the LevelUpdater component with the engine's component registry, nothing more.
 */
#include "game/levels/support/LevelUpdater.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LevelUpdater);

} // namespace game
