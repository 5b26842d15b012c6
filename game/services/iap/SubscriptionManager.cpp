#include "game/services/iap/SubscriptionManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/holdra/Holdra.h"
#include "game/core/GameManager.h"
#include "game/services/iap/IAPManager.h"
#include "services/purchases/Tradwin.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SubscriptionManager);

void SubscriptionManager::Init() {
    iapManager_ = GameManager::Instance ? GameManager::Instance->iapManager
                                        : engine::Ref<game::IAPManager>();
}

const SubscriptionConfig& SubscriptionManager::GetConfig() const {
    return *SubscriptionConfig::Instance();
}

bool SubscriptionManager::HasSubscriptionPurchased() const {
    const auto& id = GetConfig().subscriptionProduct.id;
    return !id.empty() && framework::Holdra::HasItem(id);
}

void SubscriptionManager::Purchase() {
    if (iapManager_) services::Tradwin::TryPurchase(iapManager_->subscriptionProduct.id, {});
}

} // namespace game
