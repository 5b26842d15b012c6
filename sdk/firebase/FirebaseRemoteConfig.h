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
/// fetch completes in the next frame), `fetchFails` (default false) and `settingsFail`,
/// `defaultsFail`, `activateFails` (each default false: that call fails with a
/// `FirebaseException`). A fetch slower than the configured fetch time-out fails with a
/// `FirebaseException` (`kFetchTimedOut`) once the time-out has passed.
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

    /// The SDK's fetch time-out before `SetConfigSettingsAsync` changes it.
    static constexpr unsigned long long kDefaultFetchTimeoutMilliseconds = 60000;
    /// The cache expiration of a fetch that names none.
    static constexpr double kDefaultCacheExpirationSeconds = 43200;
    /// Error codes of the failures the simulation raises.
    static constexpr int kInternalError = 1;
    static constexpr int kFetchTimedOut = 2;

    /// How long a fetch may take, and the least time between two fetches, in milliseconds.
    static engine::Task<void> SetConfigSettingsAsync(unsigned long long fetchTimeoutMilliseconds,
                                                     unsigned long long minimumFetchIntervalMs);
    /// Fetches the server values; `cacheExpirationSeconds` 0 always reaches the server. The
    /// task answers whether the fetch succeeded, or fails when it took longer than the fetch
    /// time-out.
    static engine::Task<bool> FetchAsync(double cacheExpirationSeconds);
    /// A fetch with the SDK's own cache expiration.
    static engine::Task<bool> FetchAsync();
    /// Makes the last fetched values active; answers whether anything changed.
    static engine::Task<bool> ActivateAsync();
    static void SetDefaults(const nlohmann::json& defaults);
    static engine::Task<void> SetDefaultsAsync(const nlohmann::json& defaults);
    static ConfigValue GetValue(std::string_view key);
    /// Keys of the active values.
    static std::vector<std::string> Keys();

    /// What the SDK was asked, in order ("fetch 0", "activate", "get LevelOrder_1").
    static const std::vector<std::string>& Calls();
    static void Reset();
};

} // namespace sdk
