#pragma once

#include "framework/module/InitializationLifecycle.h"
#include "framework/runtime/TimeoutManager.h"

#include <string>

namespace framework {

/// What services add to the shared lifecycle: waits that name their caller in the log, and the
/// start-up timeout shared through `TimeoutManager`.
class ServiceLifecycle : public InitializationLifecycle {
public:
    /// As `WhenInitialized(callback)`. When the callback has to wait and `methodName` is not
    /// empty, logs "<methodName> will be invoked after successful initialization" at Warn, and
    /// "<methodName> invoked after successful initialization" at Info once it ran. An immediate
    /// call logs nothing.
    void WhenInitialized(std::function<void()> callback, std::string methodName = {});

protected:
    ServiceLifecycle() : InitializationLifecycle(Kind::Service) {}

    /// True after construction; the flag of the last `StartTimeout`.
    bool AbortInitializationOnTimeout() const { return abortInitializationOnTimeout_; }

    /// Asks the timeout manager to run `OnTimeout` when the context times out. Every service on
    /// the default context shares one window of 10 s that opens at the first service's call; a
    /// service that calls after it closed has `OnTimeout` run at once, inside this call.
    void
    StartTimeout(const std::string& context = std::string(TimeoutManager::InitializationContext),
                 bool abortInitializationOnTimeout = true);
    /// Withdraws this service's `OnTimeout` from the context.
    void
    StopTimeout(const std::string& context = std::string(TimeoutManager::InitializationContext));

private:
    /// Withdraws from the default context (whatever context was started), sets `Timeout` and,
    /// when asked to abort, reports `FailedToInitialize`; the state is not consulted.
    void OnTimeout();
    TimeoutCallback TimeoutListener();

    bool abortInitializationOnTimeout_ = true;
};

} // namespace framework
