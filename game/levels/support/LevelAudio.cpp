/*
 * Registers the LevelAudio component with the engine's component registry, nothing more.
 */
#include "game/levels/support/LevelAudio.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LevelAudio);

} // namespace game
