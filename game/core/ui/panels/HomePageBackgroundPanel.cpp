// Stands in for the home-page background with the least its callers need for now.
#include "game/core/ui/panels/HomePageBackgroundPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(HomePageBackgroundPanel);

} // namespace game
