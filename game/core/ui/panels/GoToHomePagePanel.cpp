// Stands in for the in-level button back to the home page with the least its callers need for now.
#include "game/core/ui/panels/GoToHomePagePanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(GoToHomePagePanel);

} // namespace game
