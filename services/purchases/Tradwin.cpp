/*
 * Connects the registered purchasing service with the inventory, the analytics services and the
 * module's callers. Events of the service are relayed into events held in one process-wide state,
 * and the handlers attached there grant items, take them back and send analytics. The start needs
 * a registered service, waits for Holdra, then starts the service and passes its result to the
 * stored callback. Purchase, restore and product lookup calls are refused until the module is
 * ready.
 */
#include "services/purchases/Tradwin.h"

#include "engine/scene/StartupHooks.h"
#include "framework/core/StaticState.h"
#include "framework/holdra/Holdra.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "services/analytics/Pellmor.h"
#include "services/analytics/PellmorUtility.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

namespace services {

namespace tradwin {

/// What the module keeps for the life of the process.
struct TradwinState {
    // Null until RegisterService gets its first non-null service; Initialize fails while it is
    // null.
    std::shared_ptr<IPurchasingService> service;
    // Keeps the reward routine from being subscribed twice, which would grant each purchase twice.
    bool isAddPurchasedItemsToHoldraSubscribed = false;
    // Held here so that the service's readiness handler can still deliver the result after
    // Initialize has returned.
    framework::InitializationLifecycle::SetResult setResultCallback;
    BusyStateEvent busyStateChanged;
    PurchaseSuccessEvent purchased;
    PurchaseFailEvent failed;
    RestoreEvent restoreSuccess;
    RestoreEvent restoreFailed;
    ProductExpireEvent expired;
};

// A reset rebuilds the object at the same address, so references handed out by the event accessors
// still name live events. Service, handlers and the subscribed flag go together; a flag that
// outlived its handlers would stop the reward routine from being attached again.
TradwinState& State() {
    static auto* state = [] {
        auto* made = new TradwinState();
        framework::StaticState::Register([made] {
            made->~TradwinState();
            new (made) TradwinState();
        });
        return made;
    }();
    return *state;
}

/// The tags without empty and blank ones.
std::vector<std::string> CleanTags(const std::vector<std::string>& tags) {
    std::vector<std::string> cleaned;
    // Drops "" and "  " but keeps " vip " with its spaces, since tags are filtered and not
    // trimmed.
    std::copy_if(tags.begin(), tags.end(), std::back_inserter(cleaned), [](const std::string& tag) {
        // The character is taken as unsigned because std::isspace is undefined for negative
        // values, which bytes of non-ASCII text can be where char is signed. Lower does the same
        // for std::tolower.
        return std::any_of(tag.begin(), tag.end(),
                           [](unsigned char c) { return std::isspace(c) == 0; });
    });
    return cleaned;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    // The separator depends on the text so far, not on the index: {"a", "b"} gives "a, b".
    // CleanTags has already removed empty parts, so no separator goes missing.
    for (const auto& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}

/// Brings every non-give-and-forget reward item up to its sum over the owned durable products.
void TopUpOwnedRewards(const TradwinConfig& config) {
    // Remembers the order in which items first appear, because the map iterates by key instead.
    std::vector<std::string> order;
    std::map<std::string, std::int64_t> totals;
    for (const auto& product : config.Products()) {
        if (!product.IsDurable() || !framework::Holdra::HasItem(product.Id())) continue;
        for (const auto& reward : product.Rewards()) {
            if (reward.giveAndForget || reward.item.empty()) continue;
            // The insertion succeeds only for an item not seen before, so an item shared by
            // several products is listed once.
            if (totals.emplace(reward.item, 0).second) order.push_back(reward.item);
            totals[reward.item] += reward.quantity;
        }
    }
    for (const auto& itemId : order) {
        // Two owned products that give 100 and 50 of one item total 150. With 120 held, 30 are
        // added; with 150 or more, nothing is, and a surplus is never taken away. The sum is kept
        // in 64 bits and capped only when it is handed to AddItem.
        const auto missing = totals[itemId] - framework::Holdra::GetOwnedQuantity(itemId);
        if (missing > 0)
            framework::Holdra::AddItem(
                itemId, static_cast<std::int32_t>(std::min<std::int64_t>(missing, INT32_MAX)));
    }
}

} // namespace tradwin

void Tradwin::RegisterService(std::shared_ptr<IPurchasingService> service) {
    auto& state = tradwin::State();
    // A null service is ignored and leaves the place open for a later one. Once a service is kept,
    // further calls stop here, so the relays below are attached once and an event is not raised
    // twice.
    if (state.service || !service) return;
    state.service = std::move(service);
    // The module's events relay the service's, so that handlers added through the module keep
    // their order behind the reward routine.
    auto& relayed = *state.service;
    relayed.BusyStateChanged().Subscribe(
        [](bool isBusy) { tradwin::State().busyStateChanged.Raise(isBusy); });
    relayed.Purchased().Subscribe([](const PurchaseInfo& info, bool notifyUser, bool isRenewal) {
        tradwin::State().purchased.Raise(info, notifyUser, isRenewal);
    });
    relayed.Failed().Subscribe(
        [](const IapProduct& product, PurchaseFailReason reason, bool notifyUser) {
            tradwin::State().failed.Raise(product, reason, notifyUser);
        });
    relayed.RestoreSuccess().Subscribe([] { tradwin::State().restoreSuccess.Raise(); });
    relayed.RestoreFailed().Subscribe([] { tradwin::State().restoreFailed.Raise(); });
    relayed.Expired().Subscribe(
        [](const IapProduct& product) { tradwin::State().expired.Raise(product); });
}

// The reference points into the shared state, so it becomes null on a reset; a caller that must
// keep the service alive has to copy the pointer.
const std::shared_ptr<IPurchasingService>& Tradwin::Service() {
    return tradwin::State().service;
}

BusyStateEvent& Tradwin::BusyStateChanged() {
    return tradwin::State().busyStateChanged;
}

PurchaseSuccessEvent& Tradwin::Purchased() {
    // Must come before the event is handed out, or the caller's handler would run ahead of the
    // grant. Code that uses the state's field directly has to make this call itself, as Initialize
    // does.
    SubscribeRewardRoutine();
    return tradwin::State().purchased;
}

PurchaseFailEvent& Tradwin::Failed() {
    return tradwin::State().failed;
}

RestoreEvent& Tradwin::RestoreSuccess() {
    return tradwin::State().restoreSuccess;
}

RestoreEvent& Tradwin::RestoreFailed() {
    return tradwin::State().restoreFailed;
}

ProductExpireEvent& Tradwin::Expired() {
    return tradwin::State().expired;
}

void Tradwin::SubscribeRewardRoutine() {
    auto& state = tradwin::State();
    if (state.isAddPurchasedItemsToHoldraSubscribed) return;
    state.isAddPurchasedItemsToHoldraSubscribed = true;
    state.purchased.Subscribe(&Tradwin::AddPurchasedItemsToHoldra);
}

void Tradwin::Initialize(SetResult setResult) {
    auto& state = tradwin::State();
    // Stored before the service check, because the failure path reports through it too.
    state.setResultCallback = std::move(setResult);
    if (!state.service) {
        // The reason is set before the result goes out, so that whoever receives the failure can
        // already read it.
        SetFailureReason(framework::FailureReason::NoService);
        state.setResultCallback(framework::InitializationResult::FailedToInitialize);
        // The start boundary of the lifecycle catches and logs this after the failure is out.
        throw std::logic_error(
            "No Tradwin Service present in release mode! Please import a tradwin service");
    }
    Failed().Subscribe(&Tradwin::SendInAppPurchaseFailureAnalytics);
    SubscribeRewardRoutine();
    // Subscribed after the reward routine, so the items are granted before the purchase is
    // reported.
    state.purchased.Subscribe(&Tradwin::SendInAppPurchaseAnalytics);
    Expired().Subscribe(&Tradwin::RemoveRewardsFromIAPRefundOrExpiration);

    auto& holdra = framework::Holdra::Instance();
    if (!holdra.Ready())
        Logger().Warn("Holdra is required for Tradwin. Will continue after Holdra initialization");
    // The result of Holdra is not looked at: the service is started whatever it says.
    holdra.WhenReady([this](framework::InitializationResult) { StartService(); });
}

// Initializes the service first and then waits for it; the result it reports, success or failure,
// becomes the module's own. The local copy of the pointer keeps the service alive through both
// calls.
void Tradwin::StartService() {
    auto service = tradwin::State().service;
    service->Initialize();
    service->WhenReady([this](framework::InitializationResult result) {
        Logger().Info("Service Initialized");
        tradwin::State().setResultCallback(result);
    });
}

bool Tradwin::IsReadyFor(const std::string& sender) {
    if (Instance().Ready()) return true;
    // The sender leads the line, as in "TryPurchase: Attempted to use module...", so the log shows
    // which call came too early.
    Instance().Logger().Error(sender +
                              ": Attempted to use module before initialization. This might crash "
                              "the app...");
    return false;
}

bool Tradwin::TryPurchase(const std::string& productId, const std::vector<std::string>& tags) {
    if (!IsReadyFor("TryPurchase")) return false;
    // The id and tags are handed on as given; the catalogue is not consulted here, so an unknown
    // id is the service's to deal with.
    Service()->RequestPurchase(productId, tags);
    return true;
}

bool Tradwin::TryRestore() {
    if (!IsReadyFor("TryRestore")) return false;
    Service()->RequestRestore();
    return true;
}

bool Tradwin::CanLookUp(const std::string& offlineLine) {
    const auto& log = Instance().Logger();
    // Readiness is tested before the network, so a call that is both too early and offline logs
    // only the first cause.
    if (!Instance().Ready()) {
        log.Error("Attempted to use module before initialization. This might crash the app... "
                  "Returning NULL");
        return false;
    }
    if (framework::InternetConnectionManager::NetworkReachability() ==
        engine::NetworkReachability::NotReachable) {
        log.Error(offlineLine);
        return false;
    }
    return true;
}

// An empty optional means the gate refused the lookup; an empty list means the service was asked
// and had no product to give.
std::optional<std::vector<IapProduct>> Tradwin::GetProducts(const ProductFilter& filter) {
    if (!CanLookUp("There is no internet connection, can't get products. Returning NULL"))
        return std::nullopt;
    return Service()->GetProducts(filter);
}

std::optional<IapProduct> Tradwin::GetProduct(const std::string& productId) {
    if (!CanLookUp("There is no internet connection, can't get product. Returning NULL"))
        return std::nullopt;
    return Service()->GetProduct(productId);
}

// Asks the inventory alone, without the readiness or network gate, so ownership can be queried
// offline as well.
bool Tradwin::IsPurchased(const IapProduct& product) {
    // A product field left unassigned (no id) is not owned; the IAP manager's fields are such
    // until its products are configured.
    if (product.Id().empty()) return false;
    if (product.IapItem().empty()) {
        Instance().Logger().Error(product.Id() + " has null IapItem, returning false");
        return false;
    }
    return framework::Holdra::HasItem(product.IapItem());
}

// Runs as a handler of the purchased event, whose notifyUser flag arrives here as isUserAction.
void Tradwin::AddPurchasedItemsToHoldra(const PurchaseInfo& info, bool isUserAction,
                                        bool isRenewal) {
    // Without this stop, a renewal of a product that is not durable, or is no longer held, would
    // grant the item and its rewards again.
    if (isRenewal) return;
    const auto& product = info.PurchasedProduct;
    // A durable product delivered again must not raise its count. At a count of 2, a later expiry
    // would take its rewards back twice although they were granted once. Only shortfalls in the
    // rewards are made up, and nothing is when there is no config.
    if (product.IsDurable() && framework::Holdra::HasItem(product.IapItem())) {
        if (auto config = Config()) tradwin::TopUpOwnedRewards(*config);
        return;
    }
    framework::Holdra::AddItem(product.IapItem(), 1);
    const auto& log = Instance().Logger();
    for (const auto& reward : product.Rewards()) {
        if (reward.item.empty()) {
            log.Error("Reward item is invalid for this product: " + product.Id());
            // A reward without an item is skipped alone; the ones after it are still granted.
            continue;
        }
        // A delivery the player did not start still grants the product and its other rewards, only
        // not these.
        if (reward.giveAndForget && !isUserAction) {
            log.Warn("Can't add " + reward.item +
                     " to the holdra because it's a give and forget reward and this is not a "
                     "user action.");
            continue;
        }
        log.DebugFormat("Added iap reward: {0} - {1} (give And Forget? {2})",
                        {reward.item, reward.quantity, reward.giveAndForget});
        framework::Holdra::AddItem(reward.item, reward.quantity);
    }
}

void Tradwin::RemoveRewardsFromIAPRefundOrExpiration(const IapProduct& product) {
    // Read before the removal, because the count is also the multiplier for the rewards. If the
    // same expiry arrives twice, the second finds nothing owned and returns, so the rewards are
    // not taken back again.
    const auto owned = framework::Holdra::GetOwnedQuantity(product.IapItem());
    if (owned <= 0) return;
    framework::Holdra::RemoveItem(product.IapItem(), owned);
    for (const auto& reward : product.Rewards()) {
        if (reward.giveAndForget) continue;
        Instance().Logger().DebugFormat("Remove expired reward: {0} - {1}",
                                        {reward.item, reward.quantity});
        // Two copies held with a reward of 100 take back 200. The product is widened first: 50,000
        // times 50,000 is 2,500,000,000, which does not fit 32 bits and is capped at INT32_MAX.
        const auto quantity = static_cast<std::int64_t>(owned) * reward.quantity;
        framework::Holdra::RemoveItem(
            reward.item, static_cast<std::int32_t>(std::clamp<std::int64_t>(
                             quantity, INT32_MIN + 1, INT32_MAX)));
    }
}

void Tradwin::SendInAppPurchaseAnalytics(const PurchaseInfo& info, bool notifyUser, bool) {
    const auto& product = info.PurchasedProduct;
    // The cleaned tags serve both the log line and the Admost event, so blank ones reach neither.
    const auto tags = tradwin::CleanTags(info.PurchaseTags);
    // The receipt carries the purchase token, a secret: the log shows its length only.
    Instance().Logger().Debug("Purchase analytics:\nReceipt: " +
                              std::to_string(info.Receipt.size()) + " characters\n" +
                              "Purchase Tags: " + (tags.empty() ? "N/A" : tradwin::Joined(tags)) +
                              "\nPurchased Product: " + product.Id() + "\n");
    // A purchase that does not notify the user is logged but not sent to any analytics service.
    if (!notifyUser) return;
    auto config = Config();
    if (!config) return;
    const auto& metadata = product.Metadata();
    if (config->SendIapAnalyticsToAdmost) {
        // Each target needs both its setting and a registered service; one that is missing is
        // passed over and the others still get their event.
        if (auto admost = Pellmor::Service<IAdmostAnalyticsService>()) {
            // GooglePlay stands in when no service is registered, since a store is needed to pick
            // the identifier.
            const auto store = Service() ? Service()->Store() : IapStore::GooglePlay;
            admost->SendIapEvent({.identifier = product.GetStoreSpecificId(store),
                                  .receipt = info.Receipt,
                                  .transactionId = info.TransactionId,
                                  .isoCurrencyCode = metadata.IsoCurrencyCode(),
                                  .localPrice = metadata.Price(),
                                  .tags = tags});
        }
    }
    const auto eventName = PellmorUtility::GetIapEventName(product.Id());
    const auto price = static_cast<double>(metadata.Price());
    if (config->SendIapAnalyticsToAdjust) {
        if (auto adjust = Pellmor::Service<IAdjustAnalyticsService>()) {
            // Adjust gets two events for one purchase: the price under the shared name
            // "iap_total", then the same price under the product's own event name with the
            // transaction details.
            adjust->SendInAppPurchaseRevenueEvent("iap_total", price, metadata.IsoCurrencyCode());
            adjust->SendInAppPurchaseRevenueEvent(eventName, product.Id(), info.TransactionId,
                                                  info.PurchaseToken, price,
                                                  metadata.IsoCurrencyCode(), info.PurchaseDate);
        }
    }
    if (config->SendIapAnalyticsToFirebase) {
        if (auto firebase = Pellmor::Service<IFirebaseAnalyticsService>())
            firebase->SendCustomInAppPurchase(eventName, product.Id(), metadata.IsoCurrencyCode(),
                                              metadata.Price(), std::nullopt);
    }
}

void Tradwin::SendInAppPurchaseFailureAnalytics(const IapProduct& product,
                                                PurchaseFailReason failReason, bool notifyUser) {
    // Logged ahead of the checks below, so a failure the user is not told about still leaves a
    // line.
    Instance().Logger().Error("Purchase fail analytics:\nProduct: " + product.Id() +
                              "\nfail reason: " + EnumName(failReason) + "\n");
    if (!notifyUser) return;
    auto config = Config();
    if (!config) return;
    AnalyticsParameters parameters;
    parameters.Set("productId", product.Id());
    parameters.Set("isoCurrencyCode", product.Metadata().IsoCurrencyCode());
    parameters.Set("price", product.Metadata().Price());
    // The reason is passed in lower case to the name helper, which for a successful purchase gets
    // the product id alone.
    const auto name =
        PellmorUtility::GetIapEventName(product.Id(), tradwin::Lower(EnumName(failReason)));
    if (config->SendIapAnalyticsToAdjust) {
        if (auto adjust = Pellmor::Service<IAdjustAnalyticsService>())
            adjust->SendCustom(name, parameters);
    }
    if (config->SendIapAnalyticsToFirebase) {
        if (auto firebase = Pellmor::Service<IFirebaseAnalyticsService>())
            firebase->SendCustom(name, parameters);
    }
}

void Tradwin::RunStartupHook() {
    Module::RunStartupHook();
}

void Tradwin::RegisterHooks() {
    engine::StartupHooks::Register(engine::StartupPhase::AfterFirstScene, kLoggerName,
                                   &Tradwin::RunStartupHook);
}

} // namespace services
