#pragma once

#include "engine/routine/Task.h"

#include <stdexcept>
#include <string>

namespace sdk {

/// Where the engine vendor's cloud-services core stands.
enum class ServicesInitializationState { Uninitialized, Initializing, Initialized };

std::string EnumName(ServicesInitializationState state);

/// Options of a cloud-services start.
class InitializationOptions {
public:
    InitializationOptions& SetEnvironmentName(std::string name) {
        environmentName_ = std::move(name);
        return *this;
    }
    const std::string& EnvironmentName() const { return environmentName_; }

private:
    std::string environmentName_;
};

/// An error the simulated cloud-services core raises; its type name is its source.
class ServicesInitializationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The engine vendor's cloud-services core.
///
/// Scenario section "engineServices": `startSeconds` (simulated latency, default 0: the start
/// ends in the next frame), `endState` (the state name the start ends in, default
/// "Initialized") and `startThrows` (default false: the start's task faults with a
/// `ServicesInitializationException` and the state goes back to `Uninitialized`).
class EngineServices {
public:
    static engine::Task<void> InitializeAsync(const InitializationOptions& options);
    static ServicesInitializationState State();
    static void SetExternalUserId(const std::string& userId);
    static const std::string& ExternalUserId();
    /// The environment of the last start; empty before one.
    static const std::string& Environment();
    static int Starts();
    static void Reset();
};

} // namespace sdk
