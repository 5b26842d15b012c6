#pragma once

#include <string>
#include <vector>

namespace services {

/// The active subscription ids the purchasing service keeps, stored as
/// {"activeSubscriptions": [ids in the order added]} under "tradwinSubscriptions" and read once
/// per process.
class SubscriptionsContainer {
public:
    static constexpr const char* kPreferenceKey = "tradwinSubscriptions";

    SubscriptionsContainer() = delete;

    /// False, storing nothing, when already listed; else appends, stores and answers true.
    static bool AddSubscription(const std::string& subscriptionId);
    /// Removes the first equal id and stores the list whether or not one was removed; answers
    /// whether one was.
    static bool RemoveSubscription(const std::string& subscriptionId);
    /// The ids from the last added to the first.
    static std::vector<std::string> ActiveSubscriptions();
};

} // namespace services
