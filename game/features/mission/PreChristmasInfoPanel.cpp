// Stands in for the pre-event info panel with the least its callers need for now.
#include "game/features/mission/PreChristmasInfoPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(PreChristmasInfoPanel);

} // namespace game
