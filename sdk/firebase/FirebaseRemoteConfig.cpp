#include "sdk/firebase/FirebaseRemoteConfig.h"

#include "engine/routine/Scheduler.h"
#include "sdk/Scenario.h"
#include "sdk/SdkTrace.h"
#include "sdk/firebase/FirebaseException.h"
#include "sdk/remote/RemoteValues.h"

namespace sdk {

namespace {

constexpr const char* kSection = "firebaseRemoteConfig";

struct FirebaseState {
    nlohmann::json defaults = nlohmann::json::object();
    nlohmann::json fetched = nlohmann::json::object();
    nlohmann::json active = nlohmann::json::object();
    bool hasFetched = false;
    unsigned long long fetchTimeoutMilliseconds =
        FirebaseRemoteConfig::kDefaultFetchTimeoutMilliseconds;
    std::vector<std::string> calls;
};

FirebaseState& Firebase() {
    static FirebaseState state;
    return state;
}

} // namespace

namespace firebase_remote_config {

/// A completed task, or a failed one when the scenario says `flag`.
engine::Task<void> ScenarioAnswer(const char* flag, const char* what) {
    engine::TaskSource<void> source;
    if (Scenario::Flag(kSection, flag, false)) {
        source.TrySetException(std::make_exception_ptr(
            FirebaseException(FirebaseRemoteConfig::kInternalError, std::string(what) + " failed")));
    } else {
        source.SetResult();
    }
    return source.GetTask();
}

} // namespace firebase_remote_config

std::string FirebaseRemoteConfig::ConfigValue::StringValue() const {
    return source == ValueSource::StaticValue ? std::string() : RemoteValues::AsText(value);
}

bool FirebaseRemoteConfig::ConfigValue::BooleanValue() const {
    return source != ValueSource::StaticValue && RemoteValues::AsBool(value).value_or(false);
}

long long FirebaseRemoteConfig::ConfigValue::LongValue() const {
    return source == ValueSource::StaticValue ? 0 : RemoteValues::AsLong(value).value_or(0);
}

double FirebaseRemoteConfig::ConfigValue::DoubleValue() const {
    return source == ValueSource::StaticValue ? 0.0 : RemoteValues::AsDouble(value).value_or(0.0);
}

engine::Task<void>
FirebaseRemoteConfig::SetConfigSettingsAsync(unsigned long long fetchTimeoutMilliseconds,
                                             unsigned long long minimumFetchIntervalMs) {
    Firebase().calls.push_back("settings " + std::to_string(fetchTimeoutMilliseconds) + " " +
                               std::to_string(minimumFetchIntervalMs));
    auto answer = firebase_remote_config::ScenarioAnswer("settingsFail", "SetConfigSettings");
    if (!Scenario::Flag(kSection, "settingsFail", false))
        Firebase().fetchTimeoutMilliseconds = fetchTimeoutMilliseconds;
    return answer;
}

engine::Task<bool> FirebaseRemoteConfig::FetchAsync(double cacheExpirationSeconds) {
    Firebase().calls.push_back("fetch " + nlohmann::json(cacheExpirationSeconds).dump());
    SdkTrace::Record("FirebaseRemoteConfig", "FetchAsync", {cacheExpirationSeconds});
    auto source = std::make_shared<engine::TaskSource<bool>>();
    double latency = Scenario::Number(kSection, "fetchSeconds", 0.0);
    bool fails = Scenario::Flag(kSection, "fetchFails", false);
    const double timeout = static_cast<double>(Firebase().fetchTimeoutMilliseconds) / 1000.0;
    if (latency > timeout) {
        engine::Scheduler::Current().CallAfter(timeout, [source] {
            source->TrySetException(std::make_exception_ptr(
                FirebaseException(kFetchTimedOut, "The fetch timed out")));
        });
        return source->GetTask();
    }
    engine::Scheduler::Current().CallAfter(latency, [source, fails] {
        if (!fails) {
            Firebase().fetched = RemoteValues::All();
            Firebase().hasFetched = true;
        }
        source->SetResult(!fails);
    });
    return source->GetTask();
}

engine::Task<bool> FirebaseRemoteConfig::FetchAsync() {
    return FetchAsync(kDefaultCacheExpirationSeconds);
}

engine::Task<bool> FirebaseRemoteConfig::ActivateAsync() {
    Firebase().calls.emplace_back("activate");
    if (Scenario::Flag(kSection, "activateFails", false)) {
        engine::TaskSource<bool> source;
        source.TrySetException(
            std::make_exception_ptr(FirebaseException(kInternalError, "Activate failed")));
        return source.GetTask();
    }
    bool changed = Firebase().hasFetched && Firebase().fetched != Firebase().active;
    if (Firebase().hasFetched) Firebase().active = Firebase().fetched;
    return engine::CompletedTask(changed);
}

void FirebaseRemoteConfig::SetDefaults(const nlohmann::json& defaults) {
    Firebase().defaults = defaults.is_object() ? defaults : nlohmann::json::object();
}

engine::Task<void> FirebaseRemoteConfig::SetDefaultsAsync(const nlohmann::json& defaults) {
    Firebase().calls.emplace_back("defaults");
    auto answer = firebase_remote_config::ScenarioAnswer("defaultsFail", "SetDefaults");
    if (!Scenario::Flag(kSection, "defaultsFail", false)) SetDefaults(defaults);
    return answer;
}

FirebaseRemoteConfig::ConfigValue FirebaseRemoteConfig::GetValue(std::string_view key) {
    Firebase().calls.push_back("get " + std::string(key));
    std::string name(key);
    if (auto it = Firebase().active.find(name); it != Firebase().active.end()) {
        return {ValueSource::RemoteValue, *it};
    }
    if (auto it = Firebase().defaults.find(name); it != Firebase().defaults.end()) {
        return {ValueSource::DefaultValue, *it};
    }
    return {};
}

std::vector<std::string> FirebaseRemoteConfig::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Firebase().active.items()) keys.push_back(key);
    return keys;
}

const std::vector<std::string>& FirebaseRemoteConfig::Calls() {
    return Firebase().calls;
}

void FirebaseRemoteConfig::Reset() {
    Firebase() = FirebaseState{};
}

} // namespace sdk
