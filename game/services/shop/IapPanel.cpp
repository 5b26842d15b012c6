/*
 * Runs the shop screen and turns ownership into ticks on its items. `UpdateVisuals` finds the
 * strongest owned product and `UpdateVisualsProcess` marks the items which that product's entry
 * lists. Purchases arrive by two ways: the panel's own subscription handles the subscription
 * product, and an item that was clicked reports through `PurchaseInfoCallback`. The IAP manager is
 * looked up lazily by `Iap`, and most steps do nothing without it.
 */
#include "game/services/shop/IapPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/routine/Waits.h"
#include "engine/input/Camera.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/core/ui/CustomButton.h"
#include "game/levels/LevelManager.h"
#include "game/services/iap/IAPManager.h"
#include "game/services/iap/SubscriptionManager.h"
#include "game/services/shop/IapItem.h"
#include "services/purchases/Tradwin.h"

#include <utility>

namespace game {

QUIMBLY_REGISTER_COMPONENT(IapPanel);

void IapPanel::InitializePanel(const engine::Ref<game::GameManager>& gameManager) {
    UIPanel::InitializePanel(gameManager);
    auto iap = Iap();
    if (iap) expired_ = engine::ScopedSubscription(iap->onExpired, [this] { TryExpire(); });
    if (restoreButton) {
        restoreButton->Initialize(gameManager, WeakAction(*this, &IapPanel::ClickRestoreButton));
    }
    if (closeButton) closeButton->Initialize(gameManager, WeakAction(*this, &IapPanel::HidePanel));
    // Items are set up before the marks are drawn, since marking works on the button that this
    // step prepares.
    for (const auto& item : iapItems) {
        if (item) item->InitializeIap(gameManager);
    }
    UpdateVisuals();
    CheckSubscriptionActivation();
    purchased_ = engine::ScopedSubscription(
        services::Tradwin::Purchased(),
        [this](const services::PurchaseInfo& info, bool notifyUser, bool isRenewal) {
            PurchaseSuccess(info, notifyUser, isRenewal);
        });
}

void IapPanel::ShowPanel() {
    UIPanel::ShowPanel();
    // The draw camera is off while the shop is open; `HidePanel` has to turn it back on.
    SetDrawCameraEnabled(false);
    UpdateVisuals();
    CheckSubscriptionActivation();
}

void IapPanel::HidePanel() {
    UIPanel::HidePanel();
    SetDrawCameraEnabled(true);
}

void IapPanel::UpdateVisuals() {
    auto iap = Iap();
    if (!iap) return;
    using services::Tradwin;
    // The first match wins: with both the ultra pack and no-ads owned, only the ultra pack's list
    // is marked, so that list has to name everything the pack covers.
    if (Tradwin::IsPurchased(iap->ultraPackProduct)) {
        UpdateVisualsProcess(IAPType::UltraPack);
    } else if (Tradwin::IsPurchased(iap->superNoAdsProduct)) {
        UpdateVisualsProcess(IAPType::SuperNoAds);
    } else if (Tradwin::IsPurchased(iap->noAdsProduct)) {
        UpdateVisualsProcess(IAPType::NoAds);
    } else if (Tradwin::IsPurchased(iap->subscriptionProduct)) {
        CheckSubscriptionActivation();
        UpdateVisualsProcess(IAPType::Subscriptions);
    }
}

void IapPanel::UpdateVisualsProcess(IAPType mainType) {
    if (const auto main = GetRequiredIapItemByType(mainType)) {
        // The main item gets a tick only if its own type is in its list.
        for (const auto type : main->AffectedTypes()) {
            if (const auto item = GetRequiredIapItemByType(type)) item->MarkAsPurchased();
        }
    }
    if (auto iap = Iap()) iap->CheckHasNoAds();
}

void IapPanel::CheckSubscriptionActivation() {
    const auto item = GetRequiredIapItemByType(IAPType::Subscriptions);
    if (!item) return;
    // Hidden first, so a missing manager or a disabled subscription leaves it hidden. With the
    // subscription enabled, it shows when not owned and stays hidden when owned; a missing IAP
    // manager counts as not owned.
    item->GetSceneObject()->SetActive(false);
    const auto& root = GameManager ? GameManager : GameManager::Instance;
    auto iap = Iap();
    if (root && root->subscriptionManager && root->subscriptionManager->IsSubscriptionEnabled()) {
        item->GetSceneObject()->SetActive(!(iap && iap->IsSubscriptionProductPurchased()));
    }
}

// Returns the first item of the type, or an empty reference that callers have to check.
engine::Ref<game::IapItem> IapPanel::GetRequiredIapItemByType(IAPType type) const {
    for (const auto& item : iapItems) {
        if (item && item->GetIAPType() == type) return item;
    }
    return {};
}

void IapPanel::PurchaseInfoCallback(const services::PurchaseInfo& info) {
    auto iap = Iap();
    if (!iap) return;
    const auto& id = info.PurchasedProduct.id;
    // Pairs each product with its item type, so a purchase can be matched by id; the hint packs
    // appear here but not in `UpdateVisuals`, which therefore does not mark them on show.
    const std::pair<const services::IapProduct*, IAPType> byProduct[] = {
        {&iap->ultraPackProduct, IAPType::UltraPack}, {&iap->superNoAdsProduct, IAPType::SuperNoAds},
        {&iap->noAdsProduct, IAPType::NoAds},         {&iap->hint50Product, IAPType::Hints50},
        {&iap->hint20Product, IAPType::Hints20},      {&iap->hint10Product, IAPType::Hints10},
        {&iap->subscriptionProduct, IAPType::Subscriptions},
    };
    for (const auto& [product, type] : byProduct) {
        // A product with an empty id is skipped, so it cannot match a purchase whose id is empty
        // as well.
        if (product->id.empty() || product->id != id) continue;
        if (type == IAPType::Subscriptions) CheckSubscriptionActivation();
        UpdateVisualsProcess(type);
        return;
    }
}

void IapPanel::PurchaseSuccess(const services::PurchaseInfo& info, bool, bool) {
    auto iap = Iap();
    // Other products are left to the item that reports them.
    if (!iap || iap->subscriptionProduct.id.empty() ||
        info.PurchasedProduct.id != iap->subscriptionProduct.id) {
        return;
    }
    CheckSubscriptionActivation();
    UpdateVisualsProcess(IAPType::Subscriptions);
}

void IapPanel::TryExpire() {
    engine::EngineLog::Error("Subs is expired!!! check info log...");
    CheckSubscriptionActivation();
    auto iap = Iap();
    if (!iap) return;
    iap->CheckHasNoAds();
    using services::Tradwin;
    // Any one of these four still owned keeps the no-ads item marked, for example when the
    // subscription ends but the ultra pack is owned.
    const bool anyOwned = Tradwin::IsPurchased(iap->noAdsProduct) ||
                          Tradwin::IsPurchased(iap->ultraPackProduct) ||
                          Tradwin::IsPurchased(iap->superNoAdsProduct) ||
                          Tradwin::IsPurchased(iap->subscriptionProduct);
    if (anyOwned) return;
    if (const auto item = GetRequiredIapItemByType(IAPType::NoAds)) item->Reset();
}

void IapPanel::ClickRestoreButton() {
    services::Tradwin::TryRestore();
}

void IapPanel::PerformAfterPurchaseComplete() {
    // Listeners hear of the purchase at once; only the hiding waits.
    if (auto iap = Iap()) iap->onPerformAfterPurchaseCompleted.Raise();
    StartRoutine(HideAfterPurchase());
}

engine::Routine IapPanel::HideAfterPurchase() {
    co_await engine::WaitRealtime(1.0);
    // The panel may have been closed or disabled during the wait, and hiding it again would repeat
    // the work of `HidePanel`.
    if (GetSceneObject()->ActiveInHierarchy() && Enabled()) HidePanel();
}

engine::Ref<game::IAPManager> IapPanel::Iap() {
    // Only a found manager is kept; while the lookup yields nothing, the next call tries again.
    if (!iapManager_) {
        const auto& root = GameManager ? GameManager : GameManager::Instance;
        if (root) iapManager_ = root->iapManager;
    }
    return iapManager_;
}

void IapPanel::SetDrawCameraEnabled(bool enabled) {
    const auto& root = GameManager ? GameManager : GameManager::Instance;
    if (root && root->LevelManager && root->LevelManager->DrawCamera()) {
        root->LevelManager->DrawCamera()->SetEnabled(enabled);
    }
}

void IapPanel::OnDestroy() {
    // The handlers capture `this`, so both are disconnected before the manager reference and the
    // base panel are torn down.
    expired_.Disconnect();
    purchased_.Disconnect();
    iapManager_.Reset();
    UIPanel::OnDestroy();
}

} // namespace game
