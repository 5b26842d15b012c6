#include "game/core/ui/RaycastPaddingHelper.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(RaycastPaddingHelper);

} // namespace game
