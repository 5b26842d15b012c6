// Stands in for the rate-us trigger with the least its callers need for now.
#include "game/services/rating/RateManager.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(RateManager);

} // namespace game
