// Stands in for the IAP manager with the least its callers need for now.
#include "game/services/iap/IAPManager.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(IAPManager);

} // namespace game
