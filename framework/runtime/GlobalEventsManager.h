#pragma once

#include "framework/core/ConcurrentEvent.h"
#include "framework/runtime/GameEvent.h"
#include "framework/singleton/SingletonBehaviour.h"

#include <optional>
#include <string>

namespace framework {

/// The framework's save event and the device's back key.
///
/// `Save` is raised on every change of `PauseStateManager::Paused` and when the application quits.
/// When the back key goes down, the manager logs "Sending closing signal for <active UI>" and
/// raises `OnSystemBackButtonClickedOnAndroid` with the active UI's name. Views that use the back
/// key set `ActiveUI` to their type name when shown, act only on a signal carrying their own
/// name, and clear it when closed if it is still theirs.
class GlobalEventsManager : public SingletonBehaviour<GlobalEventsManager> {
public:
    /// The name of the scene object the start-up hook makes.
    static constexpr const char* kObjectName = "Global Events Manager";

    static GameEvent& Save();
    /// The name of the view that owns the back key; none when there is none.
    static std::optional<std::string> ActiveUI();
    /// Stores the name and logs "Active UI is <name>", or "There is no active UI." for none.
    static void SetActiveUI(std::optional<std::string> name);
    static ConcurrentEvent<const std::optional<std::string>&>& OnSystemBackButtonClickedOnAndroid();

    /// The start-up hook before the first scene loads: makes the persistent object
    /// "Global Events Manager" with the manager.
    static void RunStartupHook();

    /// Raises `Save`, then marks the manager as shutting down.
    void MarkShuttingDown() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

private:
    std::optional<std::string> activeUI_;
    SubscriptionToken pausedSubscription_ = 0;
};

} // namespace framework
