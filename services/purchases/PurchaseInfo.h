#pragma once

#include "engine/text/DateTime.h"
#include "services/purchases/IapProduct.h"

#include <optional>
#include <string>
#include <vector>

namespace services {

/// A completed purchase as the purchasing service reports it.
struct PurchaseInfo {
    /// The store's receipt; it carries the purchase token, so it is never logged.
    std::string Receipt;
    std::string TransactionId;
    std::string PurchaseToken;
    /// The tags the game passed to `Tradwin::TryPurchase`.
    std::vector<std::string> PurchaseTags;
    /// A copy of the catalogue's product, with the store's metadata.
    IapProduct PurchasedProduct;
    bool IsFreeTrial = false;
    std::optional<engine::DateTime> PurchaseDate;
};

} // namespace services
