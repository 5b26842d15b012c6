// Stands in for the special-level offer popup panel with the least its callers need for now.
#include "game/features/specials/SpecialLevelOfferPopupPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SpecialLevelOfferPopupPanel);

} // namespace game
