// Stands in for the popup manager with the least its callers need for now.
#include "game/core/popups/PopupManager.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(PopupManager);

} // namespace game
