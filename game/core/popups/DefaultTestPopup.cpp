#include "game/core/popups/DefaultTestPopup.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(DefaultTestPopup);

} // namespace game
