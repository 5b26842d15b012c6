// Stands in for the shop's product button with the least the shop popup needs for now.
#include "game/services/shop/IAPItemController.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(IAPItemController);

} // namespace game
