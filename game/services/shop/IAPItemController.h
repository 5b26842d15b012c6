// Stands in for the shop's product button with the least the shop popup needs for now.
#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "services/purchases/IapProduct.h"

namespace game {

/// A shop button that buys one product.
class IAPItemController : public engine::Component {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("productToPurchase", &IAPItemController::productToPurchase);
    }

    /// The product the button buys.
    services::IapProduct productToPurchase;
};

} // namespace game
