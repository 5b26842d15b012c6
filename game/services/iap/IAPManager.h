// Stands in for the IAP manager with the least its callers need for now.
#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/util/Event.h"
#include "services/purchases/IapProduct.h"

namespace game {

/// The IAP manager: owns nothing and is told of no purchase yet.
class IAPManager : public engine::Component {
public:
    /// Reaches the root through its static instance.
    void Init() {}
    /// False: no purchase is known yet.
    bool IsNoAdsProductPurchased() const { return false; }
    /// False: the trivia item is not known to be owned yet.
    bool IsTriviaItemPurchased() const { return false; }

    services::IapProduct noAdsProduct;
    services::IapProduct superNoAdsProduct;
    services::IapProduct ultraPackProduct;
    services::IapProduct subscriptionProduct;
    /// Raised when a no-ads product is owned.
    engine::Event<> onHandleNoAdsProcess;
    /// Raised when the purchase module reports an expired product.
    engine::Event<> onExpired;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("noAdsProduct", &IAPManager::noAdsProduct)
            .Add("superNoAdsProduct", &IAPManager::superNoAdsProduct)
            .Add("ultraPackProduct", &IAPManager::ultraPackProduct)
            .Add("subscriptionProduct", &IAPManager::subscriptionProduct);
    }
};

} // namespace game
