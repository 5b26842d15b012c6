#include "framework/module/RemoteConfigurationGate.h"

#include "framework/core/StaticState.h"

namespace framework {

namespace remote_configuration_gate {

RemoteConfigurationGate::WhenReadySource& Source() {
    static auto* source = [] {
        auto* made = new RemoteConfigurationGate::WhenReadySource();
        StaticState::Register([made] { *made = {}; });
        return made;
    }();
    return *source;
}

} // namespace remote_configuration_gate

void RemoteConfigurationGate::SetWhenReady(WhenReadySource source) {
    remote_configuration_gate::Source() = std::move(source);
}

void RemoteConfigurationGate::WhenReady(ReadyCallback callback) {
    // A copy: the source may unregister itself while it answers.
    const auto source = remote_configuration_gate::Source();
    if (source) {
        source(std::move(callback));
    } else {
        callback(InitializationResult::FailedToInitialize);
    }
}

} // namespace framework
