// Stands in for the game's remote switches with the least its callers need for now.
#include "game/services/remoteconfig/RemoteConfigManager.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(RemoteConfigManager);

} // namespace game
