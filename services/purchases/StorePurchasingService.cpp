/*
 * Sells the catalogue through the store's billing client and turns the client's callbacks into the
 * module's events. `Initialize` copies the configured products and connects; `OnConnected` adds
 * the store's metadata and then reports the result. A purchase request leaves its tags in
 * `requested_` until `OnPurchased` or `OnFailed` picks the entry up by product id. `Find` stands
 * before the product events, so an id outside `products_` raises none of them.
 */
#include "services/purchases/StorePurchasingService.h"

#include "engine/scene/StartupHooks.h"
#include "services/purchases/SubscriptionsContainer.h"

#include <algorithm>

namespace services {

void StorePurchasingService::RegisterHooks() {
    engine::StartupHooks::Register(engine::StartupPhase::BeforeFirstScene, kLoggerName,
                                   [] { Base::RunStartupHook(); });
}

void StorePurchasingService::RegisterToModule() {
    Tradwin::RegisterService(Shared());
}

// Without a config the catalogue is empty, yet the connection is still made. `ids` holds the whole
// catalogue and the other two lists are subsets: a subscription is in `ids` and `subscriptions`, a
// consumable in `ids` alone.
void StorePurchasingService::Initialize(SetResult setResult) {
    auto config = ModuleConfig();
    products_ = config ? config->Products() : std::vector<IapProduct>();
    std::vector<std::string> ids;
    std::vector<std::string> durables;
    std::vector<std::string> subscriptions;
    for (const auto& product : products_) {
        ids.push_back(product.Id());
        if (product.Type() == ProductType::NonConsumable) durables.push_back(product.Id());
        if (product.Type() == ProductType::Subscription) subscriptions.push_back(product.Id());
    }
    // This callback and the listener's hold a bare `this`, so the service must live as long as the
    // client may call them.
    sdk::StoreBilling::Connect(
        ids, durables, subscriptions, Listener(),
        [this, setResult](bool connected, const std::vector<sdk::StoreBilling::Product>& products) {
            OnConnected(connected, products, setResult);
        });
}

sdk::StoreBilling::Listener StorePurchasingService::Listener() {
    return {
        .purchased =
            [this](const sdk::StoreBilling::Transaction& transaction, bool isRenewal) {
                // A first purchase arrives as (notify, no renewal) and a renewal as (no notify,
                // renewal); a restored one, below, sets neither flag.
                OnPurchased(transaction, !isRenewal, isRenewal);
            },
        .failed = [this](const std::string& productId,
                         sdk::StoreBilling::Outcome outcome) { OnFailed(productId, outcome); },
        .pending =
            [this](const std::string& productId) {
                Logger().Info("Purchase pending: " + productId);
                // Only the busy state ends here. The entry in `requested_` stays, so that a later
                // completion still finds its tags.
                SetBusy(false);
            },
        .restored =
            [this](const sdk::StoreBilling::Transaction& transaction) {
                OnPurchased(transaction, false, false);
            },
        .restoreFinished =
            [this](bool succeeded) {
                SetBusy(false);
                (succeeded ? restoreSuccess_ : restoreFailed_).Raise();
            },
        .expired = [this](const std::string& productId) { OnExpired(productId); },
    };
}

void StorePurchasingService::OnConnected(bool connected,
                                         const std::vector<sdk::StoreBilling::Product>& products,
                                         const SetResult& setResult) {
    if (!connected) {
        Logger().Error("The store could not be reached");
        SetFailureReason(framework::FailureReason::ThirdParty);
        setResult(framework::InitializationResult::FailedToInitialize);
        return;
    }
    // A product the store does not answer for keeps the metadata from the asset, and an answer for
    // an unknown id is skipped.
    for (const auto& answered : products) {
        auto it = std::find_if(products_.begin(), products_.end(),
                               [&](const IapProduct& product) { return product.Id() == answered.id; });
        if (it != products_.end())
            it->SetMetadata(Metadata(answered.title, answered.description, answered.price,
                                     answered.currency, answered.localizedPrice));
    }
    // Runs before the result is reported, so lapsed subscriptions have been handled by the time
    // the service counts as initialized.
    ExpireLapsedSubscriptions();
    setResult(framework::InitializationResult::Initialized);
}

// Expires only ids that are both recorded as active and reported as lapsed: with a, b active and
// b, c lapsed, only b goes through `OnExpired`.
void StorePurchasingService::ExpireLapsedSubscriptions() {
    const auto lapsed = sdk::StoreBilling::LapsedSubscriptions();
    for (const auto& id : SubscriptionsContainer::ActiveSubscriptions()) {
        if (std::find(lapsed.begin(), lapsed.end(), id) != lapsed.end()) OnExpired(id);
    }
}

// The pointer leads into `products_` and is good only until `Initialize` assigns the vector again;
// null means the id is not in the catalogue.
const IapProduct* StorePurchasingService::Find(const std::string& productId) const {
    auto it = std::find_if(products_.begin(), products_.end(),
                           [&](const IapProduct& product) { return product.Id() == productId; });
    return it == products_.end() ? nullptr : &*it;
}

void StorePurchasingService::RequestPurchase(const std::string& productId,
                                             const std::vector<std::string>& tags) {
    // Leaves before any tags are stored or the busy state is set, and raises no event.
    if (!Find(productId)) {
        Logger().Error(productId + " is not in the catalogue; nothing was bought");
        return;
    }
    // A request of a purchase still pending keeps the first request's tags.
    requested_.try_emplace(productId, tags);
    // Set before the client is called, so that an answer given during the call would still end the
    // busy state last.
    SetBusy(true);
    sdk::StoreBilling::Purchase(productId);
}

void StorePurchasingService::RequestRestore() {
    SetBusy(true);
    sdk::StoreBilling::Restore();
}

void StorePurchasingService::OnPurchased(const sdk::StoreBilling::Transaction& transaction,
                                         bool notifyUser, bool isRenewal) {
    const auto* product = Find(transaction.productId);
    if (!product) return;
    PurchaseInfo info;
    info.Receipt = transaction.receipt;
    info.TransactionId = transaction.orderId;
    info.PurchaseToken = transaction.purchaseToken;
    info.PurchasedProduct = *product;
    info.PurchaseDate = engine::DateTime::UtcNow();
    const auto request = requested_.find(transaction.productId);
    // `notifyUser` alone is not enough: the purchase must also have an entry in `requested_`,
    // which lives in memory only. A purchase asked for in an earlier run and completed now is thus
    // raised with false and without tags. A renewal or restore leaves the entry of a pending
    // request untouched.
    const bool requested = notifyUser && request != requested_.end();
    if (requested) {
        // The tags are copied first, because `erase` invalidates `request`.
        info.PurchaseTags = request->second;
        requested_.erase(request);
    }
    // Recorded before the event, so its handlers already find the subscription in the container.
    if (product->Type() == ProductType::Subscription)
        SubscriptionsContainer::AddSubscription(product->Id());
    purchased_.Raise(info, requested, isRenewal);
    // The busy state ends after the `Purchased` handlers have run, and only for a requested
    // purchase; a renewal arriving in the middle of a request does not end it. A restore ends it
    // through `restoreFinished`.
    if (requested) SetBusy(false);
}

void StorePurchasingService::OnFailed(const std::string& productId,
                                      sdk::StoreBilling::Outcome outcome) {
    using Outcome = sdk::StoreBilling::Outcome;
    // A second request of a pending purchase leaves the first one's tags in place.
    if (outcome != Outcome::AlreadyPending) requested_.erase(productId);
    // Comes before the lookup, so a failure for an id outside the catalogue still ends the busy
    // state, though it raises no `Failed`.
    SetBusy(false);
    const auto* product = Find(productId);
    if (!product) return;
    // An outcome without a case of its own becomes `Unknown`.
    const auto reason = outcome == Outcome::Cancel        ? PurchaseFailReason::UserCancelled
                        : outcome == Outcome::Declined    ? PurchaseFailReason::PaymentDeclined
                        : outcome == Outcome::Unavailable ? PurchaseFailReason::ProductUnavailable
                        : outcome == Outcome::AlreadyPending
                            ? PurchaseFailReason::ExistingPurchasePending
                            : PurchaseFailReason::Unknown;
    failed_.Raise(*product, reason, true);
}

// The removal does not depend on the lookup, so a subscription since dropped from the catalogue
// still leaves the container. It also comes first, so `Expired` handlers no longer find the id
// there.
void StorePurchasingService::OnExpired(const std::string& productId) {
    SubscriptionsContainer::RemoveSubscription(productId);
    if (const auto* product = Find(productId)) expired_.Raise(*product);
}

// One flag, not a count: two requests in a row raise true once, and the first of them to end
// raises false.
void StorePurchasingService::SetBusy(bool isBusy) {
    if (busy_ == isBusy) return;
    busy_ = isBusy;
    busyStateChanged_.Raise(isBusy);
}

// An empty filter selects the whole catalogue. The caller gets copies, in catalogue order, so
// changing them does not touch `products_`.
std::vector<IapProduct> StorePurchasingService::GetProducts(const ProductFilter& filter) const {
    std::vector<IapProduct> products;
    std::copy_if(products_.begin(), products_.end(), std::back_inserter(products),
                 [&](const IapProduct& product) { return !filter || filter(product); });
    return products;
}

std::optional<IapProduct> StorePurchasingService::GetProduct(const std::string& productId) const {
    if (const auto* product = Find(productId)) return *product;
    return std::nullopt;
}

} // namespace services
