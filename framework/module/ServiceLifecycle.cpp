#include "framework/module/ServiceLifecycle.h"

namespace framework {

void ServiceLifecycle::WhenInitialized(std::function<void()> callback, std::string methodName) {
    if (!callback) return;
    if (Ready() || methodName.empty()) {
        InitializationLifecycle::WhenInitialized(std::move(callback));
        return;
    }
    Logger().Warn(methodName + " will be invoked after successful initialization");
    InitializationLifecycle::WhenInitialized(
        [this, callback = std::move(callback), methodName = std::move(methodName)] {
            callback();
            Logger().Info(methodName + " invoked after successful initialization");
        });
}

TimeoutCallback ServiceLifecycle::TimeoutListener() {
    return TimeoutCallback{
        .owner = this, .operation = "OnTimeout", .action = [this] { OnTimeout(); }};
}

void ServiceLifecycle::StartTimeout(const std::string& context, bool abortInitializationOnTimeout) {
    abortInitializationOnTimeout_ = abortInitializationOnTimeout;
    if (auto timeouts = TimeoutManager::Instance())
        timeouts->StartListeningForTimeout(context, TimeoutListener());
}

void ServiceLifecycle::StopTimeout(const std::string& context) {
    if (auto timeouts = TimeoutManager::Instance())
        timeouts->StopListeningForTimeout(context, TimeoutListener());
}

void ServiceLifecycle::OnTimeout() {
    StopTimeout();
    SetFailureReason(framework::FailureReason::Timeout);
    if (abortInitializationOnTimeout_) SetState(InitializationResult::FailedToInitialize);
}

} // namespace framework
