// Stands in for the level list and level progress with the least its callers need for now.
#include "game/levels/LevelManager.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LevelManager);

} // namespace game
