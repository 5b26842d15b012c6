/*
 * Registers SolutionRecipe and includes MechanicBase, which the header only forward-declares.
 */
#include "game/autoplay/SolutionRecipe.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/levels/mechanics/MechanicBase.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SolutionRecipe);

} // namespace game
