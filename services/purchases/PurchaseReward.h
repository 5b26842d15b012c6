#pragma once

#include "engine/assets/FieldCodec.h"

#include <cstdint>
#include <string>

namespace services {

/// One grant a purchase gives besides the product's own item.
struct PurchaseReward {
    /// Granted only on a purchase the player made; never topped up on restore nor taken back on
    /// expiry.
    bool giveAndForget = false;
    /// The inventory item's id; empty for a reward whose item is missing.
    std::string item;
    std::int32_t quantity = 0;

    static void DescribeFields(engine::FieldList<PurchaseReward>& fields) {
        fields.Add("giveAndForget", &PurchaseReward::giveAndForget)
            .Add("item", &PurchaseReward::item)
            .Add("quantity", &PurchaseReward::quantity);
    }
};

} // namespace services
