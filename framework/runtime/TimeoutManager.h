#pragma once

#include "engine/routine/Routine.h"
#include "framework/runtime/TimeoutCallback.h"
#include "framework/singleton/SingletonBehaviour.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

/// Named, shared timeouts with one-shot listeners. A context times out when a timer of real time
/// started for it ends; its listeners then run once, in the order they were added, and are
/// dropped. Contexts are never removed: once a context has timed out, later listeners run at once
/// until `CreateContext` re-arms it or `ResetTimeout` clears its flag.
class TimeoutManager : public SingletonBehaviour<TimeoutManager> {
public:
    /// Seconds of a context made by its first listener.
    static constexpr float DefaultTimeout = 10.f;
    static constexpr std::string_view InitializationContext = "InitializationContext";

    class TimeoutContext {
    public:
        /// The listeners in the order they were added, each caller at most once.
        std::vector<TimeoutCallback> Timeout;
        bool timedOut = false;
    };

    /// Starts a timer of `seconds` of real time for the context, making the context when it does
    /// not exist and clearing its flag when it does. A timer started earlier for the same context
    /// keeps running and still raises the context when it ends.
    void CreateContext(const std::string& name, float seconds);
    /// A timed-out context calls `callback` at once (when it has an action) and keeps nothing.
    /// Otherwise the listener is added unless the same caller's listener is there already; an
    /// unknown name first gets a context of `DefaultTimeout` seconds.
    void StartListeningForTimeout(const std::string& name, TimeoutCallback callback);
    /// Withdraws the same caller's listener (matched by owner and operation).
    void StopListeningForTimeout(const std::string& name, const TimeoutCallback& callback);
    /// True only for a known context that has timed out.
    bool HasTimedOut(const std::string& name) const;
    /// Clears a known context's flag; starts no timer.
    void ResetTimeout(const std::string& name);

private:
    engine::Routine RunTimer(std::shared_ptr<TimeoutContext> context, double seconds);
    static void Raise(TimeoutContext& context);

    std::map<std::string, std::shared_ptr<TimeoutContext>, std::less<>> contexts_;
};

} // namespace framework
