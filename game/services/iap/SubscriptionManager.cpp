// Stands in for the subscription manager with the least its callers need for now.
#include "game/services/iap/SubscriptionManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/core/GameManager.h"
#include "game/services/iap/IAPManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SubscriptionManager);

void SubscriptionManager::Init() {
    iapManager = GameManager::Instance->iapManager;
}

} // namespace game
