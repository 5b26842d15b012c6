// Stands in for the game's ad policy with the least its callers need for now.
#include "game/services/ads/AdManager.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(AdManager);

} // namespace game
