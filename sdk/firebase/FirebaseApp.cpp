#include "sdk/firebase/FirebaseApp.h"

#include "engine/routine/Scheduler.h"
#include "sdk/Scenario.h"

#include <array>
#include <utility>

namespace sdk {

namespace firebase_app {

constexpr const char* kSection = "firebase";

constexpr std::array<std::pair<DependencyStatus, const char*>, 8> kStatusNames{{
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {DependencyStatus::UnavailableUpdaterequired, "UnavailableUpdaterequired"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {DependencyStatus::UnavailableOther, "UnavailableOther"},
}};

struct State {
    std::shared_ptr<FirebaseApp> defaultApp;
    std::vector<std::string> calls;
};

State& Current() {
    static State state;
    return state;
}

/// The scenario's status; an unknown name answers `UnavailableOther`.
DependencyStatus ScenarioStatus() {
    const auto& section = Scenario::Section(kSection);
    auto it = section.find("dependencyStatus");
    if (it == section.end() || !it->is_string()) return DependencyStatus::Available;
    for (const auto& [status, name] : kStatusNames) {
        if (*it == name) return status;
    }
    return DependencyStatus::UnavailableOther;
}

} // namespace firebase_app

std::string EnumName(DependencyStatus status) {
    for (const auto& [value, name] : firebase_app::kStatusNames) {
        if (value == status) return name;
    }
    return std::to_string(static_cast<int>(status));
}

engine::Task<DependencyStatus> FirebaseApp::CheckAndFixDependenciesAsync() {
    firebase_app::Current().calls.emplace_back("checkAndFixDependencies");
    auto source = std::make_shared<engine::TaskSource<DependencyStatus>>();
    const double latency = Scenario::Number(firebase_app::kSection, "dependencySeconds", 0.0);
    const bool throws = Scenario::Flag(firebase_app::kSection, "dependencyCheckThrows", false);
    const auto status = firebase_app::ScenarioStatus();
    engine::Scheduler::Current().CallAfter(latency, [source, throws, status] {
        if (throws) {
            source->TrySetException(std::make_exception_ptr(
                FirebaseException("The dependency check could not reach Google Play services.")));
        } else {
            source->SetResult(status);
        }
    });
    return source->GetTask();
}

std::shared_ptr<FirebaseApp> FirebaseApp::DefaultInstance() {
    auto& state = firebase_app::Current();
    state.calls.emplace_back("defaultInstance");
    if (!state.defaultApp) state.defaultApp = std::make_shared<FirebaseApp>("[DEFAULT]");
    return state.defaultApp;
}

const std::vector<std::string>& FirebaseApp::Calls() {
    return firebase_app::Current().calls;
}

bool FirebaseApp::DefaultExists() {
    return firebase_app::Current().defaultApp != nullptr;
}

void FirebaseApp::Reset() {
    firebase_app::Current() = firebase_app::State{};
}

} // namespace sdk
