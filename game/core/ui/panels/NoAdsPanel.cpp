#include "game/core/ui/panels/NoAdsPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/core/localization/LocalizationPinned.h"
#include "game/core/ui/CustomButton.h"
#include "game/core/ui/panels/PanelActions.h"
#include "game/services/iap/IAPManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(NoAdsPanel);

void NoAdsPanel::InitializePanel(const engine::Ref<game::GameManager>& gameManager) {
    UIPanel::InitializePanel(gameManager);
    PurchaseNoAdsDel = WeakAction(*this, &NoAdsPanel::PurchaseNoAds);
    if (PurchaseNoAdsBtn) PurchaseNoAdsBtn->Initialize(gameManager, PurchaseNoAdsDel, true);
    if (NoAds_LocalizationPinned) {
        NoAds_LocalizationPinned->InitializeForLocalization(gameManager, "NO_ADS");
    }
    iapManager_ = gameManager->iapManager;
    if (iapManager_) {
        noAdsSubscription_ =
            engine::ScopedSubscription(iapManager_->onHandleNoAdsProcess, [this] { HidePanel(); });
        expiredSubscription_ =
            engine::ScopedSubscription(iapManager_->onExpired, [this] { ShowPanel(); });
    }
    purchasedSubscription_ = engine::ScopedSubscription(
        services::Tradwin::Purchased(),
        [this](const services::PurchaseInfo& info, bool notifyUser, bool isRenewal) {
            PurchaseSuccess(info, notifyUser, isRenewal);
        });
}

void NoAdsPanel::OnStart() {
    if (PurchaseNoAdsBtn)
        PurchaseNoAdsBtn->GetSceneObject()->SetActive(!IsAnyNoAdsProductPurchased());
}

void NoAdsPanel::OnDestroy() {
    noAdsSubscription_.Disconnect();
    expiredSubscription_.Disconnect();
    purchasedSubscription_.Disconnect();
    iapManager_.Reset();
    PurchaseNoAdsDel = nullptr;
    UIPanel::OnDestroy();
}

void NoAdsPanel::ShowPanel() {
    if (IsAnyNoAdsProductPurchased()) return;
    UIPanel::ShowPanel();
}

void NoAdsPanel::PurchaseSuccess(const services::PurchaseInfo& purchaseInfo, bool, bool) {
    if (!iapManager_) return;
    const auto& id = purchaseInfo.PurchasedProduct.id;
    if (id == iapManager_->subscriptionProduct.id || id == iapManager_->noAdsProduct.id) {
        HidePanel();
    }
}

void NoAdsPanel::PurchaseNoAds() {
    ReportClick(GameManager, "NoAdsButtonClick");
    if (iapManager_) services::Tradwin::TryPurchase(iapManager_->noAdsProduct.id, {});
}

bool NoAdsPanel::IsAnyNoAdsProductPurchased() const {
    if (!iapManager_) return false;
    using services::Tradwin;
    return Tradwin::IsPurchased(iapManager_->noAdsProduct) ||
           Tradwin::IsPurchased(iapManager_->superNoAdsProduct) ||
           Tradwin::IsPurchased(iapManager_->ultraPackProduct) ||
           Tradwin::IsPurchased(iapManager_->subscriptionProduct);
}

} // namespace game
