/*
 * Registers ExpectedCompletions with the component registry, so level assets can carry it.
 */
#include "game/autoplay/ExpectedCompletions.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(ExpectedCompletions);

} // namespace game
