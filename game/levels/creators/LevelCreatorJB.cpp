// Stands in for the creator of "JB" levels with the least its callers need for now.
#include "game/levels/creators/LevelCreatorJB.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LevelCreatorJB);

} // namespace game
