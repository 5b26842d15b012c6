// Stands in for the version-update panel with the least its callers need for now.
#include "game/core/ui/panels/GameUpdatePanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(GameUpdatePanel);

} // namespace game
