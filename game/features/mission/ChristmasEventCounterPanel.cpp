// Stands in for the mission counter panel with the least its callers need for now.
#include "game/features/mission/ChristmasEventCounterPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(ChristmasEventCounterPanel);

} // namespace game
