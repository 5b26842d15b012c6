// Stands in for the pre-event bar with the least its callers need for now.
#include "game/features/mission/PreChristmasEventBar.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(PreChristmasEventBar);

} // namespace game
