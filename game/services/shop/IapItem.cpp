/*
 * Ties one shop entry to its product: `InitializeIap` looks the product up and shows its price,
 * `Buy` starts the purchase, and reported purchases go on to the panel, which decides what gets a
 * tick.
 */
#include "game/services/shop/IapItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/core/ui/CustomButton.h"
#include "game/levels/LevelManager.h"
#include "game/services/iap/IAPManager.h"
#include "game/services/shop/IapPanel.h"
#include "services/purchases/Tradwin.h"

#include <string>

namespace game {

QUIMBLY_REGISTER_COMPONENT(IapItem);

void IapItem::InitializeIap(const engine::Ref<game::GameManager>& gameManager) {
    Initialize(gameManager);
    // The product is copied into the item; when none is found, `hasProduct_` stays false and
    // `FetchProduct` returns null.
    const auto* product =
        gameManager->iapManager ? gameManager->iapManager->GetRequiredProductByType(iapType)
                                : nullptr;
    hasProduct_ = product != nullptr;
    if (product) product_ = *product;
    if (CustomButton) CustomButton->Initialize(gameManager, WeakAction(*this, &IapItem::Buy), true);
    if (product && PriceText) PriceText->SetText(product->Metadata().LocalizedPriceString());
}

void IapItem::Buy() {
    const std::string& id = product_.id;
    const auto dot = id.rfind('.');
    auto levels = GameManager::LevelsOf();
    // An id such as "shop.pack.small" at level 7 gives the tags "small" and "7"; an id without a
    // dot is used whole, and a missing level manager gives "0".
    const std::vector<std::string> tags{
        dot == std::string::npos ? id : id.substr(dot + 1),
        std::to_string(levels ? levels->CurrentLevelIndexPO() : 0)};
    services::Tradwin::TryPurchase(id, tags);
    // A token other than 0 means the item already listens, so further clicks add no second
    // handler.
    if (purchasedToken_ != 0) return;
    purchasedToken_ = services::Tradwin::Purchased().Subscribe(
        [this](const services::PurchaseInfo& info, bool notifyUser, bool isRenewal) {
            PurchaseSuccess(info, notifyUser, isRenewal);
        });
}

void IapItem::PurchaseSuccess(const services::PurchaseInfo& info, bool, bool) {
    // The event covers purchases of other products too, so the panel matches the id itself.
    if (iapPanel) iapPanel->PurchaseInfoCallback(info);
}

void IapItem::MarkAsPurchased() {
    if (CustomButton) CustomButton->SetEnabled(false);
    DoOnPurchase();
}

void IapItem::DoOnPurchase() {
    if (Tick) Tick->SetActive(true);
    if (PriceBkg) PriceBkg->SetActive(false);
    if (PriceText) PriceText->GetSceneObject()->SetActive(false);
}

void IapItem::Reset() {
    if (Tick) Tick->SetActive(false);
    if (PriceBkg) PriceBkg->SetActive(true);
    if (PriceText) PriceText->GetSceneObject()->SetActive(true);
    if (CustomButton) CustomButton->SetEnabled(true);
}

void IapItem::OnDestroy() {
    // The handler captures `this`, so it has to go before the item does.
    services::Tradwin::Purchased().Unsubscribe(purchasedToken_);
    purchasedToken_ = 0;
    CustomBehaviour::OnDestroy();
}

} // namespace game
