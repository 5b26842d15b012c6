// Stands in for the special-offer button panel with the least its callers need for now.
#include "game/features/specials/SpecialLevelOfferButtonPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SpecialLevelOfferButtonPanel);

} // namespace game
