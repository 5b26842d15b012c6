// Stands in for the creator of "SB" levels with the least its callers need for now.
#include "game/levels/creators/LevelCreatorSB.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LevelCreatorSB);

} // namespace game
