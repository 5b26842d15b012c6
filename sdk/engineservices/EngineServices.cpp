/*
 * Simulates the start of the cloud services. InitializeAsync sets a process-wide record to
 * Initializing and returns a task; a scheduled callback later settles both from the scenario. The
 * outcome is read at the call, so later scenario changes do not alter a start under way. The
 * record has no lock, so its users must stay on one thread.
 */
#include "sdk/engineservices/EngineServices.h"

#include "engine/routine/Scheduler.h"
#include "sdk/Scenario.h"

#include <memory>

namespace sdk {

namespace engine_services {

constexpr const char* kSection = "engineServices";

struct State {
    ServicesInitializationState state = ServicesInitializationState::Uninitialized;
    std::string externalUserId;
    std::string environment;
    // Counts calls to InitializeAsync, including repeated and failing ones.
    int starts = 0;
};

State& Current() {
    static State state;
    return state;
}

// A missing, non-string or unknown name means Initialized, which is why the loop tests only the
// other two states.
ServicesInitializationState ScenarioEndState() {
    const auto& section = Scenario::Section(kSection);
    auto it = section.find("endState");
    if (it == section.end() || !it->is_string()) return ServicesInitializationState::Initialized;
    for (auto state : {ServicesInitializationState::Uninitialized,
                       ServicesInitializationState::Initializing}) {
        if (*it == EnumName(state)) return state;
    }
    return ServicesInitializationState::Initialized;
}

} // namespace engine_services

std::string EnumName(ServicesInitializationState state) {
    switch (state) {
    case ServicesInitializationState::Uninitialized:
        return "Uninitialized";
    case ServicesInitializationState::Initializing:
        return "Initializing";
    case ServicesInitializationState::Initialized:
        return "Initialized";
    }
    // Reached only by a value outside the enum, which prints as its number.
    return std::to_string(static_cast<int>(state));
}

engine::Task<void> EngineServices::InitializeAsync(const InitializationOptions& options) {
    auto& current = engine_services::Current();
    ++current.starts;
    current.environment = options.EnvironmentName();
    current.state = ServicesInitializationState::Initializing;
    // Shared with the callback, so the source lives on after this function returns.
    auto source = std::make_shared<engine::TaskSource<void>>();
    const double latency = Scenario::Number(engine_services::kSection, "startSeconds", 0.0);
    const bool throws = Scenario::Flag(engine_services::kSection, "startThrows", false);
    const auto endState = engine_services::ScenarioEndState();
    engine::Scheduler::Current().CallAfter(latency, [source, throws, endState] {
        if (throws) {
            // The state changes before the task completes, here and below, so code resumed by the
            // task sees the final state.
            engine_services::Current().state = ServicesInitializationState::Uninitialized;
            source->TrySetException(std::make_exception_ptr(
                ServicesInitializationException("The cloud services could not be reached.")));
            return;
        }
        engine_services::Current().state = endState;
        // The task succeeds even if endState is not Initialized; callers must check State() as
        // well.
        source->SetResult();
    });
    return source->GetTask();
}

ServicesInitializationState EngineServices::State() {
    return engine_services::Current().state;
}

void EngineServices::SetExternalUserId(const std::string& userId) {
    engine_services::Current().externalUserId = userId;
}

// Refers to the live record: a later SetExternalUserId or Reset changes what the caller sees.
const std::string& EngineServices::ExternalUserId() {
    return engine_services::Current().externalUserId;
}

const std::string& EngineServices::Environment() {
    return engine_services::Current().environment;
}

int EngineServices::Starts() {
    return engine_services::Current().starts;
}

void EngineServices::Reset() {
    // Assigns in place, so references handed out earlier stay valid and then read empty.
    engine_services::Current() = engine_services::State{};
}

} // namespace sdk
