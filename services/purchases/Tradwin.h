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

/// The purchase module's facade. There is no inventory and no purchasing service yet: nothing
/// is owned, purchases are refused and restores fail.
class Tradwin {
public:
    /// False: nothing is owned yet.
    static bool IsPurchased(const IapProduct& product);
    /// Logs an error and answers false: the module is not ready.
    static bool TryPurchase(const std::string& productId, const std::vector<std::string>& tags);
    /// Logs and answers false: there is no purchasing service.
    static bool TryRestore();
    /// Raised with (purchase, notify the user, is a renewal) after a purchase was granted.
    static engine::Event<const PurchaseInfo&, bool, bool>& Purchased();
};

} // namespace services
