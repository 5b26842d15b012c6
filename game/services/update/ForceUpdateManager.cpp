// Stands in for the forced-update check with the least its callers need for now.
#include "game/services/update/ForceUpdateManager.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(ForceUpdateManager);

} // namespace game
