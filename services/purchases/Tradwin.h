// Stands in for the purchase module's facade with the least its callers need for now.
#pragma once

#include "engine/util/Event.h"
#include "services/purchases/IapProduct.h"

#include <string>
#include <vector>

namespace services {

/// A finished purchase.
struct PurchaseInfo {
    IapProduct PurchasedProduct;
};

/// The purchase module's facade. There is no purchasing service yet: purchases are refused and
/// restores fail; ownership is the inventory's answer.
class Tradwin {
public:
    /// True when the inventory holds the product's item; false for a product without item.
    static bool IsPurchased(const IapProduct& product);
    /// Logs an error and answers false: the module is not ready.
    static bool TryPurchase(const std::string& productId, const std::vector<std::string>& tags);
    /// Logs and answers false: there is no purchasing service.
    static bool TryRestore();
    /// Raised with (purchase, notify the user, is a renewal) after a purchase was granted.
    static engine::Event<const PurchaseInfo&, bool, bool>& Purchased();
};

} // namespace services
