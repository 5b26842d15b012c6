#pragma once

#include "engine/routine/Task.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace sdk {

/// A Firebase-style remote configuration: fetched values become visible only once activated;
/// until then a key answers its in-app default, or the static empty value.
///
/// Scenario section "firebaseRemoteConfig": `fetchSeconds` (simulated latency, default 0: the
/// fetch completes in the next frame) and `fetchFails` (default false).
class FirebaseRemoteConfig {
public:
    enum class ValueSource { StaticValue, DefaultValue, RemoteValue };

    struct ConfigValue {
        ValueSource source = ValueSource::StaticValue;
        nlohmann::json value;
        /// Text form: "" for the static value.
        std::string StringValue() const;
        bool BooleanValue() const;
        long long LongValue() const;
        double DoubleValue() const;
    };

    /// Fetches the server values; `cacheExpirationSeconds` 0 always reaches the server. The
    /// task answers whether the fetch succeeded.
    static engine::Task<bool> FetchAsync(double cacheExpirationSeconds);
    /// Makes the last fetched values active; answers whether anything changed.
    static engine::Task<bool> ActivateAsync();
    static void SetDefaults(const nlohmann::json& defaults);
    static ConfigValue GetValue(std::string_view key);
    /// Keys of the active values.
    static std::vector<std::string> Keys();

    /// What the SDK was asked, in order ("fetch 0", "activate", "get LevelOrder_1").
    static const std::vector<std::string>& Calls();
    static void Reset();
};

} // namespace sdk
