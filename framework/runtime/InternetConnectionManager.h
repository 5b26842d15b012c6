#pragma once

#include "engine/application/Application.h"
#include "engine/routine/Routine.h"
#include "framework/core/ConcurrentEvent.h"
#include "framework/singleton/SingletonBehaviour.h"

namespace framework {

/// Polls the device's network reachability every 2 s of real time and announces changes.
class InternetConnectionManager : public SingletonBehaviour<InternetConnectionManager> {
public:
    /// Seconds of real time between two polls.
    static constexpr double kPollSeconds = 2.0;

    /// The last polled reachability; before the first poll, the device's current one (kept,
    /// without raising the event).
    static engine::NetworkReachability NetworkReachability();
    /// Raised with the new reachability each time a poll finds a change (the first poll, when
    /// nothing is held yet, included).
    static ConcurrentEvent<engine::NetworkReachability>& NetworkReachabilityChanged();

    /// The start-up hook before the first scene loads: makes the manager, which starts polling.
    static void RunStartupHook();

protected:
    void OnCreate() override;

private:
    engine::Routine Poll();
    void SetNetworkReachability(engine::NetworkReachability reachability);

    engine::RoutineHandle polling_;
};

} // namespace framework
