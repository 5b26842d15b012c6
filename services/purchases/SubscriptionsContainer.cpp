/*
 * Keeps an ordered list of subscription ids in memory and mirrors it as JSON text in one stored
 * preference. Reads and changes all go through List, which loads the text on first use; the
 * mutators edit that list in place and Store then writes the whole of it back. The reset
 * registered with StaticState drops the cache, so the next call loads the preference again.
 */
#include "services/purchases/SubscriptionsContainer.h"

#include "engine/storage/StoredPreferences.h"
#include "framework/core/StaticState.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <optional>

namespace services {

namespace subscriptions_container {

// An empty optional means "not loaded yet", which an empty list could not express.
std::optional<std::vector<std::string>>& Payload() {
    static auto* payload = [] {
        auto* made = new std::optional<std::vector<std::string>>();
        framework::StaticState::Register([made] { made->reset(); });
        return made;
    }();
    return *payload;
}

/// The list, read from the stored preferences on first use; unreadable text reads as empty.
std::vector<std::string>& List() {
    auto& payload = Payload();
    if (!payload) {
        // Filled before parsing, so unreadable text leaves an empty list and is not parsed again
        // on each call.
        payload.emplace();
        // With exceptions switched off, malformed text gives a discarded value, which fails the
        // object test below.
        const auto json = nlohmann::json::parse(
            engine::StoredPreferences::GetString(SubscriptionsContainer::kPreferenceKey, "{}"),
            nullptr, false);
        if (json.is_object()) {
            auto it = json.find("activeSubscriptions");
            if (it != json.end() && it->is_array()) {
                for (const auto& id : *it)
                    if (id.is_string()) payload->push_back(id.get<std::string>());
            }
        }
    }
    return *payload;
}

void Store() {
    engine::StoredPreferences::SetString(
        SubscriptionsContainer::kPreferenceKey,
        nlohmann::json{{"activeSubscriptions", List()}}.dump());
}

} // namespace subscriptions_container

bool SubscriptionsContainer::AddSubscription(const std::string& subscriptionId) {
    auto& list = subscriptions_container::List();
    if (std::find(list.begin(), list.end(), subscriptionId) != list.end()) return false;
    list.push_back(subscriptionId);
    subscriptions_container::Store();
    return true;
}

bool SubscriptionsContainer::RemoveSubscription(const std::string& subscriptionId) {
    auto& list = subscriptions_container::List();
    auto it = std::find(list.begin(), list.end(), subscriptionId);
    const bool removed = it != list.end();
    if (removed) list.erase(it);
    subscriptions_container::Store();
    return removed;
}

std::vector<std::string> SubscriptionsContainer::ActiveSubscriptions() {
    const auto& list = subscriptions_container::List();
    // Builds a reversed copy: a stored [a, b] comes back as [b, a], and changing it leaves the
    // cache alone.
    return {list.rbegin(), list.rend()};
}

} // namespace services
