// Stands in for the purchase module's product record with the least its callers need for now.
#pragma once

#include "engine/assets/FieldCodec.h"

#include <string>

namespace services {

/// A product of the purchase module.
struct IapProduct {
    static void DescribeFields(engine::FieldList<IapProduct>& fields) {
        fields.Add("id", &IapProduct::id).Add("itemId", &IapProduct::itemId);
    }

    /// The store product id.
    std::string id;
    /// The inventory item whose ownership stands for owning the product; empty for none.
    std::string itemId;
};

} // namespace services
