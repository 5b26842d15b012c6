#include "sdk/firebase/FirebaseCrashlytics.h"

#include "sdk/Scenario.h"
#include "sdk/firebase/FirebaseApp.h"

namespace sdk {

namespace firebase_crashlytics {

struct State {
    bool collectionEnabled = true;
    std::string userId;
    std::vector<std::string> calls;
};

State& Current() {
    static State state;
    return state;
}

} // namespace firebase_crashlytics

void FirebaseCrashlytics::SetIsCrashlyticsCollectionEnabled(bool enabled) {
    auto& state = firebase_crashlytics::Current();
    state.calls.push_back(std::string("collection ") + (enabled ? "true" : "false"));
    if (Scenario::Flag("firebaseCrashlytics", "throws", false))
        throw FirebaseException("Crashlytics is not available.");
    state.collectionEnabled = enabled;
}

bool FirebaseCrashlytics::IsCrashlyticsCollectionEnabled() {
    return firebase_crashlytics::Current().collectionEnabled;
}

void FirebaseCrashlytics::SetUserId(const std::string& userId) {
    auto& state = firebase_crashlytics::Current();
    state.calls.push_back("userId " + userId);
    state.userId = userId;
}

const std::string& FirebaseCrashlytics::UserId() {
    return firebase_crashlytics::Current().userId;
}

const std::vector<std::string>& FirebaseCrashlytics::Calls() {
    return firebase_crashlytics::Current().calls;
}

void FirebaseCrashlytics::Reset() {
    firebase_crashlytics::Current() = firebase_crashlytics::State{};
}

} // namespace sdk
