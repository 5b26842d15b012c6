/*
 * Registers the ScratchCardWrapper component with the engine's component registry, nothing more.
 */
#include "game/levels/support/ScratchCardWrapper.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(ScratchCardWrapper);

} // namespace game
