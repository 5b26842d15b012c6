/*
 * Registers the SandboxBase component with the engine's component registry, nothing more.
 */
#include "game/levels/support/SandboxBase.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SandboxBase);

} // namespace game
