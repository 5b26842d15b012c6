#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

/// A store billing client in the manner of a mobile store's: it connects and answers the
/// catalogue, sells, restores, renews subscriptions and lets them lapse, on the engine's clock,
/// answering from the scenario's "store" section:
///
/// - "connectSeconds" (0), "connectFails" (false);
/// - "products": {id: {"title", "description", "price" (0.99), "currency" ("USD"),
///   "localizedPrice" ("$0.99" style when missing), "periodSeconds" (a subscription's period,
///   2 592 000), "renewals" (periods renewed before it lapses; -1, the default, renews for
///   ever)}}; "unavailable": [ids the store does not sell];
/// - "purchaseSeconds" (0.5), "outcomes": {id: "success" | "cancel" | "pending" | "declined"}
///   (success by default), "pendingSeconds" (5: a pending purchase completes then);
/// - "owned": [ids of durable products bought on an earlier run], "lapsed": [subscription ids
///   whose subscription ended since], "restoreSeconds" (0.5), "restoreFails" (false).
///
/// Every call is recorded in order (`Calls`).
class StoreBilling {
public:
    enum class Outcome { Success, Cancel, Pending, Declined, Unavailable, AlreadyPending };

    struct Product {
        std::string id;
        std::string title;
        std::string description;
        float price = 0.99f;
        std::string currency = "USD";
        std::string localizedPrice;
    };
    /// A completed purchase as the store hands it over.
    struct Transaction {
        std::string productId;
        std::string orderId;
        std::string purchaseToken;
        /// The store's receipt: a JSON text with the order, token and signature.
        std::string receipt;
        /// Seconds of engine time since the start of the run.
        double purchaseTime = 0.0;
    };
    struct Listener {
        std::function<void(const Transaction&, bool isRenewal)> purchased;
        /// Cancel, Declined or Unavailable.
        std::function<void(const std::string& productId, Outcome outcome)> failed;
        /// A purchase waits for a payment; it completes later through `purchased`.
        std::function<void(const std::string& productId)> pending;
        std::function<void(const Transaction&)> restored;
        std::function<void(bool succeeded)> restoreFinished;
        std::function<void(const std::string& productId)> expired;
    };
    using ConnectCompletion =
        std::function<void(bool connected, const std::vector<Product>& products)>;

    StoreBilling() = delete;

    /// Connects and answers the catalogue's products that the store sells. `durables` are the
    /// ids the player keeps once bought (restored later); `subscriptions` those sold as
    /// subscriptions, durable too, each renewing and lapsing on its own schedule.
    static void Connect(const std::vector<std::string>& productIds,
                        const std::vector<std::string>& durables,
                        const std::vector<std::string>& subscriptions, Listener listener,
                        ConnectCompletion completion);
    static void Purchase(const std::string& productId);
    /// Reports every owned durable product again, then the end of the restore.
    static void Restore();
    /// The subscriptions that ended since the last run ("lapsed").
    static std::vector<std::string> LapsedSubscriptions();

    static const std::vector<std::string>& Calls();
    static void Reset();
};

} // namespace sdk
