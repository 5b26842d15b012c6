// Stands in for the timed no-ads reward panel with the least its callers need for now.
#include "game/features/mission/InGameNoAdsPricePanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(InGameNoAdsPricePanel);

} // namespace game
