// Stands in for the base of the level creators with the least its callers need for now.
#include "game/levels/creators/LevelCreatorBase.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LevelCreatorBase);

} // namespace game
