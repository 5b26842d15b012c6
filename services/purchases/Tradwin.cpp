// Stands in for the purchase module's facade with the least its callers need for now.
#include "services/purchases/Tradwin.h"

#include "engine/log/EngineLog.h"
#include "framework/holdra/Holdra.h"

namespace services {

bool Tradwin::IsPurchased(const IapProduct& product) {
    return !product.itemId.empty() && framework::Holdra::HasItem(product.itemId);
}

bool Tradwin::TryPurchase(const std::string& productId, const std::vector<std::string>&) {
    engine::EngineLog::Error("Tradwin is not ready; the purchase of " + productId + " is refused");
    return false;
}

bool Tradwin::TryRestore() {
    engine::EngineLog::Log("Tradwin has no purchasing service to restore purchases with");
    return false;
}

engine::Event<const PurchaseInfo&, bool, bool>& Tradwin::Purchased() {
    static auto* event = new engine::Event<const PurchaseInfo&, bool, bool>();
    return *event;
}

} // namespace services
