#include "game/core/ui/panels/BackgroundPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(BackgroundPanel);

} // namespace game
