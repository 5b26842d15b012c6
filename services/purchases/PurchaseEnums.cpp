/*
 * Turns the purchase enums into text by using the value as an index into a table of names. Each
 * table must therefore keep the order of its enum, whose values run from 0 without gaps.
 */
#include "services/purchases/PurchaseEnums.h"

#include <array>

namespace services {

namespace purchase_enums {

template <std::size_t N, class E>
std::string NameOf(const std::array<const char*, N>& names, E value) {
    // A negative value turns into a huge index, so the one upper bound covers both ends;
    // `IapStore` 9 gives "9".
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : std::to_string(static_cast<std::int32_t>(value));
}

} // namespace purchase_enums

std::string EnumName(ProductType type) {
    static constexpr std::array<const char*, 3> names{"Consumable", "NonConsumable",
                                                      "Subscription"};
    return purchase_enums::NameOf(names, type);
}

// These names are the keys of `IapProduct::storeSpecificIds`; a name changed here no longer finds
// overrides stored under the old one.
std::string EnumName(IapStore store) {
    static constexpr std::array<const char*, 7> names{
        "GooglePlay", "AppleAppStore", "MacAppStore", "AmazonAppStore", "UDP", "WinRT", "Mock"};
    return purchase_enums::NameOf(names, store);
}

std::string EnumName(PurchaseFailReason reason) {
    static constexpr std::array<const char*, 8> names{
        "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",
        "SignatureInvalid",      "UserCancelled",           "PaymentDeclined",
        "DuplicateTransaction",  "Unknown"};
    return purchase_enums::NameOf(names, reason);
}

} // namespace services
