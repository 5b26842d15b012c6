// Stands in for the purchase module's product record with the least its callers need for now.
#pragma once

#include "engine/assets/FieldCodec.h"

#include <string>

namespace services {

/// A product of the purchase module.
struct IapProduct {
    static void DescribeFields(engine::FieldList<IapProduct>& fields) {
        fields.Add("id", &IapProduct::id);
    }

    /// The store product id.
    std::string id;
};

} // namespace services
