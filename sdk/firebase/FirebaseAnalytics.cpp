#include "sdk/firebase/FirebaseAnalytics.h"

#include "sdk/Scenario.h"
#include "sdk/SdkTrace.h"
#include "sdk/firebase/FirebaseApp.h"

#include <mutex>

namespace sdk {

namespace firebase_analytics {

struct AnalyticsState {
    std::vector<std::string> calls;
    std::vector<FirebaseAnalytics::LoggedEvent> events;
    std::vector<FirebaseAnalytics::ConsentMap> consents;
};

/// The user id may be set from the thread the device id arrives on.
std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

AnalyticsState& State() {
    static AnalyticsState state;
    return state;
}

void Log(FirebaseAnalytics::LoggedEvent event) {
    std::lock_guard lock(Mutex());
    if (!FirebaseApp::DefaultExists()) throw FirebaseAnalytics::NotReadyError("Firebase app is not ready");
    if (Scenario::Flag("firebaseAnalytics", "logEventThrows", false))
        throw FirebaseAnalytics::NotReadyError("Firebase analytics refused the event");
    State().calls.push_back("logEvent " + event.name);
    auto args = nlohmann::json::array({event.name});
    if (event.parameters) {
        for (const auto& parameter : *event.parameters) {
            std::visit([&](const auto& value) { args.push_back({parameter.name, value}); },
                       parameter.value);
        }
    }
    SdkTrace::Record("FirebaseAnalytics", "LogEvent", args);
    State().events.push_back(std::move(event));
}

} // namespace firebase_analytics

void FirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard lock(firebase_analytics::Mutex());
    firebase_analytics::State().calls.push_back(std::string("collection ") +
                                                (enabled ? "True" : "False"));
}

void FirebaseAnalytics::SetConsent(const ConsentMap& consent) {
    std::lock_guard lock(firebase_analytics::Mutex());
    firebase_analytics::State().calls.emplace_back("consent");
    SdkTrace::Record("FirebaseAnalytics", "SetConsent", {consent.size()});
    firebase_analytics::State().consents.push_back(consent);
}

void FirebaseAnalytics::SetUserId(const std::string& userId) {
    std::lock_guard lock(firebase_analytics::Mutex());
    firebase_analytics::State().calls.push_back("userId " + userId);
}

void FirebaseAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    std::lock_guard lock(firebase_analytics::Mutex());
    firebase_analytics::State().calls.push_back("userProperty " + name + "=" + value);
}

void FirebaseAnalytics::LogEvent(const std::string& name,
                                 const std::vector<Parameter>& parameters) {
    firebase_analytics::Log({name, parameters});
}

void FirebaseAnalytics::LogEvent(const std::string& name) {
    firebase_analytics::Log({name, std::nullopt});
}

const std::vector<std::string>& FirebaseAnalytics::Calls() {
    return firebase_analytics::State().calls;
}

const std::vector<FirebaseAnalytics::LoggedEvent>& FirebaseAnalytics::Events() {
    return firebase_analytics::State().events;
}

const std::vector<FirebaseAnalytics::ConsentMap>& FirebaseAnalytics::Consents() {
    return firebase_analytics::State().consents;
}

void FirebaseAnalytics::Reset() {
    std::lock_guard lock(firebase_analytics::Mutex());
    firebase_analytics::State() = firebase_analytics::AnalyticsState{};
}

} // namespace sdk
