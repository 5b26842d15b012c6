// Stands in for the mission progression menu with the least its callers need for now.
#include "game/features/mission/ChristmasProgressionMenuPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(ChristmasProgressionMenuPanel);

} // namespace game
