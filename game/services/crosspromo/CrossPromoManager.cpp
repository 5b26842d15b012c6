// Stands in for the game-side cross-promotion with the least its callers need for now.
#include "game/services/crosspromo/CrossPromoManager.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(CrossPromoManager);

} // namespace game
