#pragma once

#include "framework/log/AddToLoggerConfigAttribute.h"

#include <functional>
#include <optional>
#include <string>

namespace framework {

/// The device's advertising id, fetched through the native bridge and kept for the life of the
/// process. The native calls run on the main thread, through the main-thread dispatcher.
///
/// The activity and the id-info object are each kept once obtained and reused by later fetches,
/// so a fetch that failed before the info object was obtained asks for it again next time.
class AdIdUtility {
public:
    static constexpr const char* kLoggerName = "AdIdUtility";
    static constexpr AddToLoggerConfigAttribute kLoggerEntry{kLoggerName, LogLevel::Info,
                                                             LogLevel::Info, LogLevel::Error};
    /// The engine's player class; its static field "currentActivity" is the current activity.
    static constexpr const char* kPlayerClass = "com.quimbly.engine.Player";
    static constexpr const char* kClientClass =
        "com.google.android.gms.ads.identifier.AdvertisingIdClient";

    /// Takes the id, or none when the fetch failed.
    using Callback = std::function<void(const std::optional<std::string>& id)>;

    AdIdUtility() = delete;

    /// Answers the kept id at once, on the calling thread, when one is kept and not empty.
    /// Otherwise queues a fetch to the main thread and answers there when it ends; a failed fetch
    /// logs an error, answers none and keeps nothing, so the next call fetches again. Without a
    /// dispatcher (the application is shutting down) it answers none at once. `callback` may be
    /// empty. Any thread, once the dispatcher exists.
    static void FetchAndDo(Callback callback);
};

} // namespace framework
