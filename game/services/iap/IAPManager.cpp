#include "game/services/iap/IAPManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "game/services/iap/BoolText.h"
#include "framework/holdra/Holdra.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/ui/UIManager.h"
#include "game/services/ads/AdManager.h"
#include "game/services/hints/HintManager.h"
#include "game/services/offers/ProgressionOffersManager.h"
#include "game/services/shop/IapPanel.h"
#include "services/purchases/Tradwin.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(IAPManager);

void IAPManager::Init() {
    using services::Tradwin;
    subscriptions_.clear();
    subscriptions_.emplace_back(Tradwin::RestoreSuccess(), [this] { RestoreSuccess(); });
    subscriptions_.emplace_back(Tradwin::RestoreFailed(), [this] { RestoreFail(); });
    subscriptions_.emplace_back(Tradwin::BusyStateChanged(),
                                [this](bool busy) { OnStateChanged(busy); });
    subscriptions_.emplace_back(Tradwin::Expired(), [this](const services::IapProduct& product) {
        OnExpired(product);
    });
    TakeStoreMetadata();

    const auto& root = GameManager::Instance;
    if (root && root->ProgressionOffersManager) {
        root->ProgressionOffersManager->InitIAPPrices(hint10Product, hint20Product, hint50Product,
                                                      noAdsProduct, superNoAdsProduct,
                                                      ultraPackProduct);
    }
    engine::EngineLog::Log(std::string("IAP Init : NoAds :") +
                           BoolText(IsNoAdsProductPurchased()) + " SuperNoAds :" +
                           BoolText(IsSuperNoAdsProductPurchased()) + " UltraPack :" +
                           BoolText(IsUltraPackProductPurchased()));
}

void IAPManager::TakeStoreMetadata() {
    if (!services::Tradwin::Instance().Ready()) return;
    for (auto* product : {&subscriptionProduct, &ultraPackProduct, &superNoAdsProduct,
                          &noAdsProduct, &hint50Product, &hint20Product, &hint10Product}) {
        if (product->id.empty()) continue;
        if (const auto stored = services::Tradwin::GetProduct(product->id))
            product->SetMetadata(stored->Metadata());
    }
}

bool IAPManager::HasPurchased(const services::IapProduct& product) const {
    if (product.id.empty() || !framework::Holdra::HasItem(product.id)) return false;
    engine::EngineLog::Log("Holdra has item = " + product.id);
    return true;
}

bool IAPManager::HasItem(const ItemRef& item) {
    return item && framework::Holdra::HasItem(item->Id());
}

bool IAPManager::IsAnyNoAdsProductPurchased() const {
    return IsNoAdsProductPurchased() || IsSuperNoAdsProductPurchased() ||
           IsUltraPackProductPurchased();
}

bool IAPManager::IsFreeSpecialLevelsPurchased() const {
    return HasItem(ultraPackItem) || HasItem(specialLevelsItem);
}

const services::IapProduct* IAPManager::GetRequiredProductByType(IAPType type) const {
    switch (type) {
    case IAPType::Hints10:
        return &hint10Product;
    case IAPType::Hints20:
        return &hint20Product;
    case IAPType::Hints50:
        return &hint50Product;
    case IAPType::NoAds:
        return &noAdsProduct;
    case IAPType::SuperNoAds:
        return &superNoAdsProduct;
    case IAPType::UltraPack:
        return &ultraPackProduct;
    case IAPType::None:
    case IAPType::Subscriptions:
        break;
    }
    return nullptr;
}

void IAPManager::CheckHasNoAds() {
    if (IsAnyNoAdsProductPurchased()) onHandleNoAdsProcess.Raise();
}

void IAPManager::CheckUnlimitedHint() {
    const auto& root = GameManager::Instance;
    if (root && root->hintManager) root->hintManager->SetHintType();
}

void IAPManager::OnStateChanged(bool isBusy) {
    const auto& root = GameManager::Instance;
    if (!root || !root->EventManager) return;
    if (!isBusy) {
        root->EventManager->HidePopup(PopupType::IAPProcessing);
        return;
    }
    if (root->AdManager && root->AdManager->IsTryingToAutoRestore()) return;
    root->EventManager->ShowPopup(PopupType::IAPProcessing);
}

void IAPManager::RestoreSuccess() {
    engine::EngineLog::Log("Restore Success");
    engine::EngineLog::Log(
        std::string(" Restored :  UltraPack : ") + BoolText(HasPurchased(ultraPackProduct)) +
        " ---" + " Special Levels : " + BoolText(IsFreeSpecialLevelsPurchased()) + " ---" +
        " Hint : " + BoolText(HasItem(unlimitedHintsItem)) + " ---" +
        " Super No Ads : " + BoolText(HasPurchased(superNoAdsProduct)) + " ---" +
        " No Ads : " + BoolText(HasPurchased(noAdsProduct)) + " ---");
    const auto& root = GameManager::Instance;
    if (root && root->UiManager && root->UiManager->IapPanel) {
        root->UiManager->IapPanel->RestoreVisualCallbacks();
    }
    CheckHasNoAds();
    CheckUnlimitedHint();
}

void IAPManager::RestoreFail() {
    engine::EngineLog::Log("Restore Failed");
}

void IAPManager::OnExpired(const services::IapProduct&) {
    onExpired.Raise();
}

void IAPManager::OnDisable() {
    subscriptions_.clear();
}

void IAPManager::OnDestroy() {
    subscriptions_.clear();
}

} // namespace game
