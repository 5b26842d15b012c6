#pragma once

#include "engine/util/Event.h"
#include "framework/module/IAsyncInitialize.h"
#include "services/purchases/IapProduct.h"
#include "services/purchases/PurchaseInfo.h"

#include <functional>
#include <string>
#include <vector>

namespace services {

/// `isBusy`: a store request started (true) or ended (false).
using BusyStateEvent = engine::Event<bool>;
/// (purchase, notify the user: a player's action in this run, is a renewed period).
using PurchaseSuccessEvent = engine::Event<const PurchaseInfo&, bool, bool>;
/// (product, reason, notify the user).
using PurchaseFailEvent = engine::Event<const IapProduct&, PurchaseFailReason, bool>;
using RestoreEvent = engine::Event<>;
/// A product refunded, or a subscription that lapsed.
using ProductExpireEvent = engine::Event<const IapProduct&>;
using ProductFilter = std::function<bool(const IapProduct&)>;

/// The store behind the purchase module. Requests return at once; every outcome comes later,
/// on the main thread, through the events: one `Purchased` per completed purchase (`notifyUser`
/// false for purchases the store reports again, as on a restore), one `Failed` per failed one,
/// one `RestoreSuccess` or `RestoreFailed` per restore, `Expired` for refunds and lapsed
/// subscriptions, `BusyStateChanged` around requests. Products carried by the events are the
/// catalogue's, with the store's metadata.
class IPurchasingService : public framework::IAsyncInitialize {
public:
    virtual BusyStateEvent& BusyStateChanged() = 0;
    virtual PurchaseSuccessEvent& Purchased() = 0;
    virtual PurchaseFailEvent& Failed() = 0;
    virtual RestoreEvent& RestoreSuccess() = 0;
    virtual RestoreEvent& RestoreFailed() = 0;
    virtual ProductExpireEvent& Expired() = 0;
    virtual bool Ready() const = 0;
    virtual IapStore Store() const = 0;
    /// Called once by the module, after the inventory has answered.
    virtual void Initialize() = 0;
    virtual void RequestRestore() = 0;
    virtual void RequestPurchase(const std::string& productId,
                                 const std::vector<std::string>& tags) = 0;
    virtual std::vector<IapProduct> GetProducts(const ProductFilter& filter) const = 0;
    /// The product of that id, or none.
    virtual std::optional<IapProduct> GetProduct(const std::string& productId) const = 0;
};

} // namespace services
