/*
 * Shows a no-ads offer only while it is of use. `ApplyVisibleRule` sets the visibility at the
 * start and after a restore, while purchases and expiries pass through `Success` and `Expire`.
 * Hiding the object ends its click binding but not its purchase handlers, so it can come back
 * later.
 */
#include "game/services/shop/PurchaseButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "game/services/iap/BoolText.h"
#include "engine/object/SceneObject.h"
#include "framework/holdra/Holdra.h"
#include "services/purchases/Tradwin.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(PurchaseButton);

void PurchaseButton::Initialize() {
    FollowPurchases([this](const services::PurchaseInfo& info) { Success(info); },
                    [this] { ApplyVisibleRule(); },
                    [this](const services::IapProduct& product) { Expire(product); });
    engine::EngineLog::Log(std::string("No Ads Purchased : ") +
                           BoolText(services::Tradwin::IsPurchased(productToPurchase)));
    // Logs what Holdra holds next to the purchase module's answer, so the two can be compared; an
    // empty id is not looked up.
    engine::EngineLog::Log(
        std::string("No Ads Purchased Holdra Check : ") +
        BoolText(!productToPurchase.id.empty() &&
                              framework::Holdra::HasItem(productToPurchase.id)));
    ApplyVisibleRule();
}

void PurchaseButton::Click() {
    // Ownership is asked again at the click, not inferred from the button being visible.
    if (StrongerProductOwned() || services::Tradwin::IsPurchased(productToPurchase)) return;
    services::Tradwin::TryPurchase(productToPurchase.id, {});
}

bool PurchaseButton::StrongerProductOwned() const {
    return services::Tradwin::IsPurchased(ultraPack) || services::Tradwin::IsPurchased(superNoAds);
}

void PurchaseButton::ApplyVisibleRule() {
    GetSceneObject()->SetActive(!StrongerProductOwned() &&
                                !services::Tradwin::IsPurchased(productToPurchase));
}

void PurchaseButton::Success(const services::PurchaseInfo& info) {
    // A matching id hides the button straight from the event, without asking whether the product
    // already counts as owned.
    if (info.PurchasedProduct.id == productToPurchase.id || StrongerProductOwned()) {
        GetSceneObject()->SetActive(false);
        return;
    }
    ApplyVisibleRule();
}

void PurchaseButton::Expire(const services::IapProduct& product) {
    if (product.id == productToPurchase.id) GetSceneObject()->SetActive(true);
}

} // namespace game
