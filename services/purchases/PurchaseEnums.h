#pragma once

#include <cstdint>
#include <string>

namespace services {

enum class ProductType : std::int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

/// The store a purchasing service sells through; store-specific product ids are keyed by its name.
enum class IapStore : std::int32_t {
    GooglePlay = 0,
    AppleAppStore = 1,
    MacAppStore = 2,
    AmazonAppStore = 3,
    UDP = 4,
    WinRT = 5,
    Mock = 6,
};

/// Why a purchase failed; the member names end the failure event names, lower-cased.
enum class PurchaseFailReason : std::int32_t {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

std::string EnumName(ProductType type);
std::string EnumName(IapStore store);
std::string EnumName(PurchaseFailReason reason);

} // namespace services
