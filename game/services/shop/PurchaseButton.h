#pragma once

#include "game/services/shop/BaseButton.h"
#include "services/purchases/IapProduct.h"
#include "services/purchases/PurchaseInfo.h"

namespace game {

/// A no-ads buy button that hides itself while the ultra pack, the super-no-ads product or its
/// own product is owned.
class PurchaseButton : public BaseButton {
public:
    /// Follows purchases, restores and expiries, logs the ownership of its product and applies
    /// the visible rule.
    void Initialize() override;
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
};

} // namespace game
