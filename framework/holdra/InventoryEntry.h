#pragma once

#include "engine/assets/FieldCodec.h"
#include "framework/vaultra/VaultraCodec.h"

#include <cstdint>
#include <string>

namespace framework {

/// The stored form of one count, in the inventory's payload and in the configured initial
/// inventory (JSON: {"itemId": text, "quantity": integer}).
struct InventoryEntry {
    std::string itemId;
    std::int32_t quantity = 0;

    bool operator==(const InventoryEntry&) const = default;

    /// "item: {0}; quantity: {1}".
    std::string ToString() const;

    static void DescribeFields(engine::FieldList<InventoryEntry>& list) {
        list.Add("itemId", &InventoryEntry::itemId).Add("quantity", &InventoryEntry::quantity);
    }
    static void DescribeRecord(VaultraRecordFields<InventoryEntry>& record) {
        record.Name("Quimbly.Framework.InventoryEntry")
            .Add("itemId", &InventoryEntry::itemId)
            .Add("quantity", &InventoryEntry::quantity);
    }
};
QUIMBLY_VAULTRA_RECORD(InventoryEntry);

/// The JSON form the asset reads: {"itemId": text, "quantity": integer}.
inline void to_json(nlohmann::json& json, const InventoryEntry& entry) {
    json = {{"itemId", entry.itemId}, {"quantity", entry.quantity}};
}

} // namespace framework
