#pragma once

#include "engine/text/DateTime.h"
#include "framework/clock/DateTimeUtilityConfig.h"
#include "framework/log/AddToLoggerConfigAttribute.h"

#include <future>

namespace framework {

/// The clock of caps, cooldowns and ad records: a device-independent UTC clock. It asks a time
/// server once per process (one request over UDP, on a worker) and, once the answer arrived,
/// counts the engine's real time forward from it, so moving the device clock does not move it.
/// Until then it answers the device clock.
///
/// The worker touches only the clock's own state: it publishes the network time and then the
/// synchronised flag. It owns what it uses, so a worker still waiting for a silent server neither
/// holds up the process's exit nor touches freed memory.
class DateTimeUtility {
public:
    static constexpr const char* kLoggerName = "DateTimeUtility";
    static constexpr AddToLoggerConfigAttribute kLoggerEntry{kLoggerName, LogLevel::Info,
                                                             LogLevel::Info, LogLevel::Error};

    DateTimeUtility() = delete;

    /// UTC. Once synchronised, the network time plus the real seconds elapsed since the query
    /// began; before, the device's UTC clock (`DeviceClock`). Main thread: reads the engine's
    /// real time.
    static engine::DateTime UtcNow();
    /// True once a server's answer has been applied; it never turns false again. Any thread.
    static bool Synced();

    /// Starts the process's one query against `settings` on a worker and answers at once with
    /// its outcome: true once the answer was applied, false once the query failed (an error is
    /// logged). There is no receive timeout: while the server stays silent the outcome never
    /// comes. An empty host makes no query and answers false at once; when answering from the
    /// device clock no server is asked and that clock is applied at once, answering true. A later
    /// call after a query started answers that query's outcome and asks nothing. Main thread.
    static std::shared_future<bool> QueryNetworkTime(const DateTimeUtilityConfig& settings);
    /// A headless run's simulated device answers the query itself, from its own clock, so
    /// nothing leaves the machine and the run repeats. Off until set; a reset turns it off.
    /// Main thread, before the query.
    static void AnswerFromDeviceClock(bool answer);

    /// The start-up hook: the query with the settings of "Config/DateTimeUtilityConfig"; without
    /// that asset, none.
    static void RunStartupHook();
    /// Registers the hook at the engine's earliest start-up phase. The app calls it once before
    /// it boots the engine.
    static void RegisterHooks();
};

} // namespace framework
