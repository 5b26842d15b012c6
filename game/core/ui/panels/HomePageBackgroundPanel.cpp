#include "game/core/ui/panels/HomePageBackgroundPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(HomePageBackgroundPanel);

} // namespace game
