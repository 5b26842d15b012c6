#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/shop/BaseButton.h"
#include "services/purchases/IapProduct.h"
#include "services/purchases/PurchaseInfo.h"

#include <string>
#include <vector>

namespace game {

class GameManager;

/// A scene button that buys one product: the store's price while offered, a tick (or nothing,
/// when it disappears) once owned; linked buttons are marked owned with it, and owning any
/// dependent product keeps it in its owned look.
class IAPItemController : public BaseButton {
public:
    /// Follows purchases, restores and expiries; the price, the ownership look and the header.
    void Initialize() override;
    /// Besides the click: language changes.
    void ToggleEvents(bool isToggled) override;
    /// A consumable always buys; anything else only while not owned.
    void Click() override;
    /// `canAppear` true: the offered look; false: the owned look.
    void MarkAsPurchased(bool canAppear);
    void UpdateLanguage();
    const services::IapProduct& GetProduct() const { return productToPurchase; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("productToPurchase", &IAPItemController::productToPurchase)
            .Add("linkedProducts", &IAPItemController::linkedProducts)
            .Add("dependentProducts", &IAPItemController::dependentProducts)
            .Add("priceText", &IAPItemController::priceText)
            .Add("headerText", &IAPItemController::headerText)
            .Add("tickIcon", &IAPItemController::tickIcon)
            .Add("willDisappear", &IAPItemController::willDisappear)
            .Add("headerKey", &IAPItemController::headerKey);
    }

    /// The product the button buys.
    services::IapProduct productToPurchase;
    std::vector<engine::Ref<game::IAPItemController>> linkedProducts;
    std::vector<services::IapProduct> dependentProducts;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Image> tickIcon;
    /// Owned: the whole button hides instead of showing a tick.
    bool willDisappear = false;
    std::string headerKey;

private:
    void ApplyOwnership();
    void Expire(const services::IapProduct& product);

    // Declared before the subscription, so the event it refers to outlives it.
    engine::Ref<game::GameManager> root_;
    engine::ScopedSubscription languageChanged_;
};

} // namespace game
