// Stands in for the offer panel with the least its callers need for now.
#include "game/services/offers/ProgressionOfferPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(ProgressionOfferPanel);

} // namespace game
