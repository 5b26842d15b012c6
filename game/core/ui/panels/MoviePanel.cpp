#include "game/core/ui/panels/MoviePanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(MoviePanel);

} // namespace game
