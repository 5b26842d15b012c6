#pragma once

#include "framework/module/FailureReason.h"
#include "framework/module/InitializationResult.h"
#include "framework/singleton/Subject.h"

namespace framework {

/// The observable initialisation of a module, service or bridge (start-up telemetry watches it).
class IInitializeHandler {
public:
    virtual ~IInitializeHandler() = default;

    virtual Subject<InitializationResult>& State() = 0;
    virtual framework::FailureReason FailureReason() const = 0;
    /// Seconds from the start of the last initialisation to its result.
    virtual double InitializationDuration() const = 0;
};

} // namespace framework
