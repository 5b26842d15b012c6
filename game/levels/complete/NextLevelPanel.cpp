// Stands in for the level-complete panel with the least its callers need for now.
#include "game/levels/complete/NextLevelPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(NextLevelPanel);

} // namespace game
