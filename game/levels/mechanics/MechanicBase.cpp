// Stands in for the base of the level mechanics with the least its callers need for now.
#include "game/levels/mechanics/MechanicBase.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(MechanicBase);

} // namespace game
