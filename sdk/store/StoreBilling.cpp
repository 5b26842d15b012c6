#include "sdk/store/StoreBilling.h"

#include "engine/routine/Scheduler.h"
#include "engine/time/Time.h"
#include "sdk/Scenario.h"
#include "sdk/SdkTrace.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace sdk {

namespace store_billing {

constexpr const char* kSection = "store";
constexpr const char* kPackageName = "com.quimbly.game";
constexpr double kDefaultPeriodSeconds = 30.0 * 24 * 3600;

struct Subscription {
    int renewalsLeft = -1;
    double periodSeconds = kDefaultPeriodSeconds;
    engine::DelayedCallHandle nextPeriod;
};

struct BillingState {
    StoreBilling::Listener listener;
    std::map<std::string, StoreBilling::Product> products;
    std::set<std::string> durableIds;
    std::set<std::string> subscriptionIds;
    /// Durable products the player owns, by id.
    std::map<std::string, StoreBilling::Transaction> owned;
    std::map<std::string, Subscription> subscriptions;
    std::set<std::string> pending;
    std::vector<std::string> calls;
    std::uint64_t transactions = 0;
};

BillingState& State() {
    static BillingState state;
    return state;
}

std::vector<std::string> Strings(std::string_view key) {
    std::vector<std::string> values;
    const auto& section = Scenario::Section(kSection);
    if (auto it = section.find(std::string(key)); it != section.end() && it->is_array())
        for (const auto& value : *it)
            if (value.is_string()) values.push_back(value.get<std::string>());
    return values;
}

bool Listed(std::string_view key, const std::string& id) {
    const auto values = Strings(key);
    return std::find(values.begin(), values.end(), id) != values.end();
}

const nlohmann::json& ProductSection(const std::string& id) {
    static const nlohmann::json empty = nlohmann::json::object();
    const auto& section = Scenario::Section(kSection);
    auto products = section.find("products");
    if (products == section.end() || !products->is_object()) return empty;
    auto it = products->find(id);
    return it != products->end() && it->is_object() ? *it : empty;
}

std::string Text(const nlohmann::json& values, const char* key, const std::string& fallback) {
    auto it = values.find(key);
    return it != values.end() && it->is_string() ? it->get<std::string>() : fallback;
}

double Number(const nlohmann::json& values, const char* key, double fallback) {
    auto it = values.find(key);
    return it != values.end() && it->is_number() ? it->get<double>() : fallback;
}

StoreBilling::Product ProductOf(const std::string& id) {
    const auto& values = ProductSection(id);
    StoreBilling::Product product;
    product.id = id;
    product.title = Text(values, "title", id);
    product.description = Text(values, "description", "");
    product.price = static_cast<float>(Number(values, "price", 0.99));
    product.currency = Text(values, "currency", "USD");
    char price[32];
    std::snprintf(price, sizeof price, "%.2f", static_cast<double>(product.price));
    product.localizedPrice =
        Text(values, "localizedPrice", (product.currency == "USD" ? "$" : product.currency + " ") +
                                           price);
    return product;
}

/// 40 letters that differ per transaction, as store tokens do.
std::string Token(std::uint64_t seed) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz";
    std::string token;
    std::uint64_t x = seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull;
    for (int i = 0; i < 40; ++i) {
        x ^= x >> 12;
        x ^= x << 25;
        x ^= x >> 27;
        token += kLetters[(x * 0x2545F4914F6CDD1Dull >> 59) % 26];
    }
    return token;
}

StoreBilling::Transaction NewTransaction(const std::string& productId) {
    auto& state = State();
    const auto serial = ++state.transactions;
    char order[64];
    std::snprintf(order, sizeof order, "GPA.3345-%04llu-%04llu-%05llu",
                  static_cast<unsigned long long>(serial % 10000),
                  static_cast<unsigned long long>(serial * 7919 % 10000),
                  static_cast<unsigned long long>(serial * 104729 % 100000));
    StoreBilling::Transaction transaction;
    transaction.productId = productId;
    transaction.orderId = order;
    transaction.purchaseToken = Token(serial);
    transaction.purchaseTime = engine::Time::ElapsedPrecise();
    const nlohmann::ordered_json purchase{
        {"orderId", transaction.orderId},
        {"packageName", kPackageName},
        {"productId", productId},
        {"purchaseTime", static_cast<std::int64_t>(transaction.purchaseTime * 1000)},
        {"purchaseState", 0},
        {"purchaseToken", transaction.purchaseToken},
        {"acknowledged", false}};
    const nlohmann::ordered_json payload{{"json", purchase.dump()},
                                         {"signature", Token(serial ^ 0xA5A5A5A5ull)}};
    transaction.receipt = nlohmann::ordered_json{{"Store", "GooglePlay"},
                                                 {"TransactionID", transaction.orderId},
                                                 {"Payload", payload.dump()}}
                              .dump();
    return transaction;
}

void SchedulePeriod(const std::string& productId);

void EndPeriod(const std::string& productId) {
    auto& state = State();
    auto it = state.subscriptions.find(productId);
    if (it == state.subscriptions.end()) return;
    if (it->second.renewalsLeft == 0) {
        state.subscriptions.erase(it);
        state.owned.erase(productId);
        if (state.listener.expired) state.listener.expired(productId);
        return;
    }
    if (it->second.renewalsLeft > 0) --it->second.renewalsLeft;
    auto renewal = NewTransaction(productId);
    state.owned[productId] = renewal;
    SchedulePeriod(productId);
    if (state.listener.purchased) state.listener.purchased(renewal, true);
}

void SchedulePeriod(const std::string& productId) {
    auto& subscription = State().subscriptions[productId];
    subscription.nextPeriod = engine::Scheduler::Current().CallAfter(
        subscription.periodSeconds, [productId] { EndPeriod(productId); });
}

void StartSubscription(const std::string& productId) {
    const auto& values = ProductSection(productId);
    auto& subscription = State().subscriptions[productId];
    subscription.nextPeriod.Cancel();
    subscription.periodSeconds = Number(values, "periodSeconds", kDefaultPeriodSeconds);
    subscription.renewalsLeft = static_cast<int>(Number(values, "renewals", -1));
    SchedulePeriod(productId);
}

void Complete(const std::string& productId) {
    auto& state = State();
    state.pending.erase(productId);
    auto transaction = NewTransaction(productId);
    if (state.durableIds.count(productId)) state.owned[productId] = transaction;
    if (state.subscriptionIds.count(productId)) StartSubscription(productId);
    if (state.listener.purchased) state.listener.purchased(transaction, false);
}

StoreBilling::Outcome OutcomeOf(const std::string& productId) {
    const auto& section = Scenario::Section(kSection);
    auto outcomes = section.find("outcomes");
    const auto text = outcomes != section.end() && outcomes->is_object()
                          ? Text(*outcomes, productId.c_str(), "success")
                          : std::string("success");
    if (text == "cancel") return StoreBilling::Outcome::Cancel;
    if (text == "pending") return StoreBilling::Outcome::Pending;
    if (text == "declined") return StoreBilling::Outcome::Declined;
    return StoreBilling::Outcome::Success;
}

} // namespace store_billing

void StoreBilling::Connect(const std::vector<std::string>& productIds,
                           const std::vector<std::string>& durables,
                           const std::vector<std::string>& subscriptions, Listener listener,
                           ConnectCompletion completion) {
    auto& state = store_billing::State();
    state.calls.push_back("Connect");
    SdkTrace::Record("StoreBilling", "Connect");
    state.listener = std::move(listener);
    state.subscriptionIds = {subscriptions.begin(), subscriptions.end()};
    state.durableIds = {durables.begin(), durables.end()};
    state.durableIds.insert(subscriptions.begin(), subscriptions.end());
    const bool fails = Scenario::Flag(store_billing::kSection, "connectFails", false);
    engine::Scheduler::Current().CallAfter(
        Scenario::Number(store_billing::kSection, "connectSeconds", 0.0),
        [productIds, fails, completion = std::move(completion)] {
            auto& billing = store_billing::State();
            std::vector<Product> products;
            if (!fails) {
                for (const auto& id : productIds) {
                    if (store_billing::Listed("unavailable", id)) continue;
                    products.push_back(store_billing::ProductOf(id));
                    billing.products[id] = products.back();
                }
                for (const auto& id : store_billing::Strings("owned")) {
                    if (!billing.products.count(id) || !billing.durableIds.count(id) ||
                        billing.owned.count(id))
                        continue;
                    billing.owned[id] = store_billing::NewTransaction(id);
                    if (billing.subscriptionIds.count(id)) store_billing::StartSubscription(id);
                }
            }
            if (completion) completion(!fails, products);
        });
}

void StoreBilling::Purchase(const std::string& productId) {
    auto& state = store_billing::State();
    state.calls.push_back("Purchase " + productId);
    SdkTrace::Record("StoreBilling", "Purchase", {productId});
    Outcome outcome = store_billing::OutcomeOf(productId);
    if (!state.products.count(productId)) outcome = Outcome::Unavailable;
    if (state.pending.count(productId)) outcome = Outcome::AlreadyPending;
    engine::Scheduler::Current().CallAfter(
        Scenario::Number(store_billing::kSection, "purchaseSeconds", 0.5), [productId, outcome] {
            auto& billing = store_billing::State();
            switch (outcome) {
            case Outcome::Success:
                store_billing::Complete(productId);
                return;
            case Outcome::Pending:
                billing.pending.insert(productId);
                if (billing.listener.pending) billing.listener.pending(productId);
                engine::Scheduler::Current().CallAfter(
                    Scenario::Number(store_billing::kSection, "pendingSeconds", 5.0),
                    [productId] { store_billing::Complete(productId); });
                return;
            default:
                if (billing.listener.failed) billing.listener.failed(productId, outcome);
            }
        });
}

void StoreBilling::Restore() {
    store_billing::State().calls.push_back("Restore");
    SdkTrace::Record("StoreBilling", "Restore");
    const bool fails = Scenario::Flag(store_billing::kSection, "restoreFails", false);
    engine::Scheduler::Current().CallAfter(
        Scenario::Number(store_billing::kSection, "restoreSeconds", 0.5), [fails] {
            auto& billing = store_billing::State();
            if (!fails) {
                const auto owned = billing.owned;
                for (const auto& [id, transaction] : owned)
                    if (billing.listener.restored) billing.listener.restored(transaction);
            }
            if (billing.listener.restoreFinished) billing.listener.restoreFinished(!fails);
        });
}

std::vector<std::string> StoreBilling::LapsedSubscriptions() {
    return store_billing::Strings("lapsed");
}

const std::vector<std::string>& StoreBilling::Calls() {
    return store_billing::State().calls;
}

void StoreBilling::Reset() {
    for (auto& [id, subscription] : store_billing::State().subscriptions)
        subscription.nextPeriod.Cancel();
    store_billing::State() = store_billing::BillingState{};
}

} // namespace sdk
