/*
 * Registers the plain no-ads panel so that scenes can place it.
 */
#include "game/services/shop/NoAds_0_Panel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(NoAds_0_Panel);

} // namespace game
