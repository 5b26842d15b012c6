#pragma once

#include "engine/routine/Routine.h"

namespace framework::Coroutines {

/// Routines on the persistent `CoroutineManager` object.
class Extensions {
public:
    Extensions() = delete;

    /// Starts the routine on the routine host, made on first use; an empty handle once the host
    /// is gone (shutdown).
    static engine::RoutineHandle Start(engine::Routine routine);
    static void Stop(const engine::RoutineHandle& handle);
};

} // namespace framework::Coroutines
