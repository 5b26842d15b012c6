#pragma once

#include "game/services/shop/BaseButton.h"
#include "services/purchases/IapProduct.h"
#include "services/purchases/PurchaseInfo.h"

#include <vector>

namespace game {

/// A no-ads buy button that hides itself while the ultra pack, the super-no-ads product or its
/// own product is owned.
class PurchaseButton : public BaseButton {
public:
    /// Logs the ownership of its product and applies the visible rule.
    void Initialize() override;
    /// Besides the click: purchases, restores and expiries.
    void ToggleEvents(bool isToggled) override;
    /// Buys its product unless a stronger one or it is owned.
    void Click() override;
    const services::IapProduct& GetProduct() const { return productToPurchase; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("productToPurchase", &PurchaseButton::productToPurchase)
            .Add("ultraPack", &PurchaseButton::ultraPack)
            .Add("superNoAds", &PurchaseButton::superNoAds);
    }

    services::IapProduct productToPurchase;
    services::IapProduct ultraPack;
    services::IapProduct superNoAds;

private:
    bool StrongerProductOwned() const;
    /// Hidden while a stronger product is owned, else shown exactly while its own is not.
    void ApplyVisibleRule();
    void Success(const services::PurchaseInfo& info);
    void Expire(const services::IapProduct& product);

    std::vector<engine::ScopedSubscription> subscriptions_;
};

} // namespace game
