#include "sdk/firebase/FirebaseRemoteConfig.h"

#include "engine/routine/Scheduler.h"
#include "sdk/Scenario.h"
#include "sdk/remote/RemoteValues.h"

namespace sdk {

namespace {

constexpr const char* kSection = "firebaseRemoteConfig";

struct FirebaseState {
    nlohmann::json defaults = nlohmann::json::object();
    nlohmann::json fetched = nlohmann::json::object();
    nlohmann::json active = nlohmann::json::object();
    bool hasFetched = false;
    std::vector<std::string> calls;
};

FirebaseState& Firebase() {
    static FirebaseState state;
    return state;
}

} // namespace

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

engine::Task<bool> FirebaseRemoteConfig::FetchAsync(double cacheExpirationSeconds) {
    Firebase().calls.push_back("fetch " + nlohmann::json(cacheExpirationSeconds).dump());
    auto source = std::make_shared<engine::TaskSource<bool>>();
    double latency = Scenario::Number(kSection, "fetchSeconds", 0.0);
    bool fails = Scenario::Flag(kSection, "fetchFails", false);
    engine::Scheduler::Current().CallAfter(latency, [source, fails] {
        if (!fails) {
            Firebase().fetched = RemoteValues::All();
            Firebase().hasFetched = true;
        }
        source->SetResult(!fails);
    });
    return source->GetTask();
}

engine::Task<bool> FirebaseRemoteConfig::ActivateAsync() {
    Firebase().calls.emplace_back("activate");
    bool changed = Firebase().hasFetched && Firebase().fetched != Firebase().active;
    if (Firebase().hasFetched) Firebase().active = Firebase().fetched;
    return engine::CompletedTask(changed);
}

void FirebaseRemoteConfig::SetDefaults(const nlohmann::json& defaults) {
    Firebase().defaults = defaults.is_object() ? defaults : nlohmann::json::object();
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
