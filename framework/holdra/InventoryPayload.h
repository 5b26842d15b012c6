#pragma once

#include "framework/holdra/InventoryEntry.h"
#include "framework/vaultra/VaultraCodec.h"

#include <vector>

namespace framework {

/// The inventory's stored record, under the key "inventory" of its encrypted store.
struct InventoryPayload {
    /// Set once the configured initial inventory has been merged into this record.
    bool initialInventoryGiven = false;
    std::vector<InventoryEntry> items;

    bool operator==(const InventoryPayload&) const = default;

    static void DescribeRecord(VaultraRecordFields<InventoryPayload>& record) {
        record.Name("Quimbly.Framework.InventoryPayload")
            .Add("initialInventoryGiven", &InventoryPayload::initialInventoryGiven)
            .Add("items", &InventoryPayload::items);
    }
};
QUIMBLY_VAULTRA_RECORD(InventoryPayload);

} // namespace framework
