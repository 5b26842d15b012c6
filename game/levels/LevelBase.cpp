// Stands in for the base of every level script with the least its callers need for now.
#include "game/levels/LevelBase.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LevelBase);

} // namespace game
