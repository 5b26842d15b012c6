#include "framework/module/RemoteConfigurationGate.h"

#include "framework/core/StaticState.h"

namespace framework {

namespace {

struct GateState {
    RemoteConfigurationGate::WhenReadySource whenReady;
    RemoteConfigurationGate::ConfigSink registerConfig;
    /// Registrations waiting for remote configuration.
    std::vector<RemoteBoundConfig> waiting;
};

GateState& State() {
    static auto* state = [] {
        auto* made = new GateState();
        StaticState::Register([made] { *made = GateState(); });
        return made;
    }();
    return *state;
}

} // namespace

void RemoteConfigurationGate::SetWhenReady(WhenReadySource source) {
    State().whenReady = std::move(source);
}

void RemoteConfigurationGate::WhenReady(ReadyCallback callback) {
    // A copy: the source may unregister itself while it answers.
    const auto source = State().whenReady;
    if (source) {
        source(std::move(callback));
    } else {
        callback(InitializationResult::FailedToInitialize);
    }
}

void RemoteConfigurationGate::SetRegisterConfig(ConfigSink sink) {
    auto& state = State();
    state.registerConfig = std::move(sink);
    if (!state.registerConfig) return;
    auto waiting = std::move(state.waiting);
    state.waiting.clear();
    const auto registerConfig = state.registerConfig;
    for (const auto& config : waiting) registerConfig(config);
}

void RemoteConfigurationGate::RegisterConfig(RemoteBoundConfig config) {
    auto& state = State();
    if (state.registerConfig) {
        const auto registerConfig = state.registerConfig;
        registerConfig(config);
    } else {
        state.waiting.push_back(std::move(config));
    }
}

} // namespace framework
