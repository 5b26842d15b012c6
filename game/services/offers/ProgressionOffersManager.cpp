// Stands in for the one-time offers with the least its callers need for now.
#include "game/services/offers/ProgressionOffersManager.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(ProgressionOffersManager);

} // namespace game
