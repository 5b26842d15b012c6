// Stands in for the pre-event bar manager with the least its callers need for now.
#include "game/features/mission/PreChristmasEventManager.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(PreChristmasEventManager);

} // namespace game
