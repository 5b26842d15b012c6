// Stands in for the background panel with the least its callers need for now.
#include "game/core/ui/panels/BackgroundPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(BackgroundPanel);

} // namespace game
