#include "game/services/iap/SubscriptionManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/holdra/Holdra.h"
#include "game/core/GameManager.h"
#include "game/core/ui/UIManager.h"
#include "game/services/iap/IAPManager.h"
#include "game/services/subscription/SubscriptionDailyRewardController.h"
#include "game/services/subscription/SubscriptionPanel.h"
#include "services/ads/BannerAd.h"
#include "services/ads/Kestrow.h"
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

void SubscriptionManager::TryShow(bool directlyOpenLastPage) {
    if (!IsSubscriptionEnabled() || HasSubscriptionPurchased() || !subscriptionPanel_) return;
    subscriptionPanel_->SetDirectlyOpenLastPage(directlyOpenLastPage);
    subscriptionPanel_->ShowPanel();
    services::Kestrow::Banner().Hide();
}

engine::Ref<game::SubscriptionPanel> SubscriptionManager::GetSubscriptionPanel() {
    const auto& root = GameManager::Instance;
    if (root && root->UiManager) subscriptionPanel_ = root->UiManager->SubscriptionPanel;
    return subscriptionPanel_;
}

engine::Ref<game::SubscriptionDailyRewardController>
SubscriptionManager::GetSubscriptionDailyRewardedController() {
    subscriptionDailyRewardController_ =
        GetSceneObject()->GetComponentInChildren<SubscriptionDailyRewardController>(true);
    return subscriptionDailyRewardController_;
}

void SubscriptionManager::InitializeDailyRewardController() {
    if (subscriptionDailyRewardController_) subscriptionDailyRewardController_->Initialize();
}

void SubscriptionManager::Purchase() {
    if (iapManager_) services::Tradwin::TryPurchase(iapManager_->subscriptionProduct.id, {});
}

} // namespace game
