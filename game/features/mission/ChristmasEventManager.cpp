// Stands in for the mission event with the least its callers need for now.
#include "game/features/mission/ChristmasEventManager.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(ChristmasEventManager);

} // namespace game
