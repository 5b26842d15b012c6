#include "game/core/ui/panels/MapPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(MapPanel);

} // namespace game
