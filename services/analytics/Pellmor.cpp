/*
 * Keeps the list of analytics services and drives their start. Initialize stores the module's
 * result callback and waits for consent; StartServices then starts each service and waits on it,
 * and OnServiceAnswered counts the answers until the callback can be given Initialized. List,
 * callback and count live in one process-wide state object, so registration has to come before the
 * start for a service to take part.
 */
#include "services/analytics/Pellmor.h"

#include "engine/object/TypeNames.h"
#include "engine/scene/StartupHooks.h"
#include "framework/core/StaticState.h"
#include "services/consent/DataUsageConsentManager.h"

#include <algorithm>

namespace services {

namespace pellmor {

/// What the module keeps for the life of the process.
struct PellmorState {
    std::vector<std::shared_ptr<IAnalyticsService>> services;
    framework::InitializationLifecycle::SetResult setResultCallback;
    // Counts answers of either kind, so a failed service raises it too.
    int initializedServiceCount = 0;
};

// The reset assigns a fresh value into the same heap object, so references returned earlier stay
// valid while the list, callback and count are emptied.
PellmorState& State() {
    static auto* state = [] {
        auto* made = new PellmorState();
        framework::StaticState::Register([made] { *made = PellmorState{}; });
        return made;
    }();
    return *state;
}

// typeid on a polymorphic reference gives the dynamic type, so logs name the concrete service, not
// the interface.
std::string TypeName(const IAnalyticsService& service) {
    return engine::ReadableTypeName(typeid(service));
}

} // namespace pellmor

const std::vector<std::shared_ptr<IAnalyticsService>>& Pellmor::Services() {
    return pellmor::State().services;
}

void Pellmor::RegisterService(const std::shared_ptr<IAnalyticsService>& service) {
    auto& services = pellmor::State().services;
    const auto& log = Instance().Logger();
    if (std::find(services.begin(), services.end(), service) != services.end()) {
        log.Warn(pellmor::TypeName(*service) + " is already added to Pellmor");
        return;
    }
    services.push_back(service);
    log.Debug(pellmor::TypeName(*service) + " is registered to Pellmor");
}

void Pellmor::Initialize(SetResult setResult) {
    // Stored before the wait below, because StartServices, which uses it, may run as soon as
    // consent answers.
    pellmor::State().setResultCallback = std::move(setResult);
    auto& consent = DataUsageConsentManager::Instance();
    if (!consent.Ready())
        Logger().Warn("DataUsageConsentManager is required for Pellmor. Will continue after "
                      "DataUsageConsentManager initialization");
    consent.WhenReady([this](framework::InitializationResult) { StartServices(); });
}

void Pellmor::StartServices() {
    auto& state = pellmor::State();
    if (state.services.empty()) {
        Logger().Error("There is no service registered!");
        // Set before the callback, so the reason is already in place when the failure is reported.
        SetFailureReason(framework::FailureReason::NoService);
        state.setResultCallback(framework::InitializationResult::FailedToInitialize);
        return;
    }
    // A service registered while this runs is counted but not started.
    const auto services = state.services;
    // A service may answer inside WhenReady, as the null ones do; three of those count 1 / 3, 2 /
    // 3 and 3 / 3 before the loop ends.
    for (const auto& service : services) {
        Logger().Info("Initializing " + pellmor::TypeName(*service));
        service->Initialize();
        // The waiter keeps the name, not the service: a service that never answers would
        // otherwise keep itself alive through its own waiter.
        service->WhenReady([this, name = pellmor::TypeName(*service)](
                               framework::InitializationResult result) {
            OnServiceAnswered(name, result);
        });
    }
}

void Pellmor::OnServiceAnswered(const std::string& serviceName,
                                framework::InitializationResult result) {
    auto& state = pellmor::State();
    ++state.initializedServiceCount;
    const int registered = static_cast<int>(state.services.size());
    Logger().InfoFormat("Service {0} / {1}: \"" + serviceName +
                            "\" initialization result: {3}",
                        {state.initializedServiceCount, registered, nullptr, result});
    if (state.initializedServiceCount >= registered)
        state.setResultCallback(framework::InitializationResult::Initialized);
}

void Pellmor::RunStartupHook() {
    Module::RunStartupHook();
}

void Pellmor::RegisterHooks() {
    engine::StartupHooks::Register(engine::StartupPhase::BeforeFirstScene, kLoggerName,
                                   &Pellmor::RunStartupHook);
}

} // namespace services
