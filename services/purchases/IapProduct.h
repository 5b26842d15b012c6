#pragma once

#include "engine/assets/FieldCodec.h"
#include "services/purchases/Metadata.h"
#include "services/purchases/PurchaseEnums.h"
#include "services/purchases/PurchaseReward.h"

#include <map>
#include <string>
#include <vector>

namespace services {

/// A product of the purchase module's catalogue. Its ownership item carries the product's id, so
/// the inventory answers ownership by product id and by item alike.
struct IapProduct {
    /// The store product id; its part after the last '.' names its analytics event.
    std::string id{};
    ProductType type = ProductType::Consumable;
    /// Store name ("GooglePlay") to the id on that store, where it differs.
    std::map<std::string, std::string> storeSpecificIds{};
    /// The inventory item whose ownership stands for owning the product; empty for none.
    std::string itemId{};
    std::vector<PurchaseReward> rewards{};
    services::Metadata metadata{};

    const std::string& Id() const { return id; }
    ProductType Type() const { return type; }
    const std::string& IapItem() const { return itemId; }
    const std::vector<PurchaseReward>& Rewards() const { return rewards; }
    const services::Metadata& Metadata() const { return metadata; }
    void SetMetadata(services::Metadata value) { metadata = std::move(value); }
    void SetIapItem(std::string item) { itemId = std::move(item); }
    /// The override for `store`; else the product id when the module's settings say
    /// `UseProductIdForNonOverriddenStores`; else empty text.
    std::string GetStoreSpecificId(IapStore store) const;
    /// Non-consumables and subscriptions: what a restore reports again.
    bool IsDurable() const { return type != ProductType::Consumable; }

    static void DescribeFields(engine::FieldList<IapProduct>& fields) {
        fields.Add("id", &IapProduct::id)
            .Add("type", &IapProduct::type)
            .Add("storeSpecificIds", &IapProduct::storeSpecificIds)
            .Add("itemId", &IapProduct::itemId)
            .Add("rewards", &IapProduct::rewards)
            .Add("metadata", &IapProduct::metadata);
    }
};

} // namespace services
