// Stands in for the shop panel with the least its callers need for now.
#include "game/services/shop/IapPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(IapPanel);

} // namespace game
