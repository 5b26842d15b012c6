// Stands in for the timed no-ads reward with the least its callers need for now.
#include "game/features/mission/InGameNoAdsPriceManager.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(InGameNoAdsPriceManager);

} // namespace game
