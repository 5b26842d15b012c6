#include "framework/module/InitializationLifecycle.h"

#include "framework/module/ModuleConfig.h"
#include "framework/runtime/InternetConnectionManager.h"

namespace framework {

namespace {

constexpr const char* kOfflineLine = "App is offline, will initialize again after being online.";

} // namespace

InitializationLifecycle::InitializationLifecycle(Kind kind, ConfigSource config)
    : kind_(kind), config_(std::move(config)) {}

InitializationLifecycle::~InitializationLifecycle() {
    if (reachabilitySubscription_ != 0)
        InternetConnectionManager::NetworkReachabilityChanged().Unsubscribe(
            reachabilitySubscription_);
}

double InitializationLifecycle::InitializationDuration() const {
    return DeviceClock::SecondsBetween(startTime_, endTime_);
}

bool InitializationLifecycle::IsOffline() const {
    return InternetConnectionManager::NetworkReachability() ==
           engine::NetworkReachability::NotReachable;
}

void InitializationLifecycle::Initialize() {
    if (initResult_.Value() != InitializationResult::NotInitialized) {
        Logger().Error("Initialization already started or done!");
        return;
    }
    failureReason_ = framework::FailureReason::Unknown;
    SetState(InitializationResult::Initializing);
    startTime_ = endTime_ = DeviceClock::UtcNow();

    if (kind_ == Kind::Module) {
        // Read afresh: remote configuration may have written into the asset by now.
        auto config = config_ ? config_() : nullptr;
        if (!config) return Fail(framework::FailureReason::InvalidConfig);
        if (!config->Enabled()) return Fail(framework::FailureReason::Disabled);
        if (config->InternetRequired() && IsOffline()) return WaitForInternet(LogLevel::Warn);
    } else if (kind_ == Kind::SDKBridge && IsOffline()) {
        return WaitForInternet(LogLevel::Error);
    }

    Logger().Info(lateInitialized_ ? "LateInitializing..." : "Initializing...");
    RunBody();
}

void InitializationLifecycle::RunBody() {
    try {
        Initialize([this](InitializationResult result) { SetState(result); });
    } catch (const std::exception& error) {
        // Nothing else ends the wait of a start that threw (the loading screen waits for it).
        Logger().Error("Initialization threw an exception.", error);
        if (initResult_.Value() == InitializationResult::Initializing)
            Fail(framework::FailureReason::Unknown);
    }
}

void InitializationLifecycle::Fail(framework::FailureReason reason) {
    failureReason_ = reason;
    SetState(InitializationResult::FailedToInitialize);
}

void InitializationLifecycle::WaitForInternet(LogLevel level) {
    if (level == LogLevel::Error)
        Logger().Error(kOfflineLine);
    else
        Logger().Warn(kOfflineLine);
    Fail(framework::FailureReason::NoInternet);
    if (reachabilitySubscription_ == 0) {
        reachabilitySubscription_ =
            InternetConnectionManager::NetworkReachabilityChanged().Subscribe(
                [this](engine::NetworkReachability reachability) {
                    OnNetworkReachabilityChanged(reachability);
                });
    }
}

void InitializationLifecycle::OnNetworkReachabilityChanged(
    engine::NetworkReachability reachability) {
    if (reachability == engine::NetworkReachability::NotReachable) return;
    InternetConnectionManager::NetworkReachabilityChanged().Unsubscribe(reachabilitySubscription_);
    reachabilitySubscription_ = 0;
    failureReason_ = framework::FailureReason::Unknown;
    SetState(InitializationResult::NotInitialized);
    lateInitialized_ = true;
    Initialize();
}

void InitializationLifecycle::SetState(InitializationResult result) {
    if (IsTerminal(result)) {
        endTime_ = DeviceClock::UtcNow();
        const std::string prefix = lateInitialized_ ? "Late " : "";
        if (result == InitializationResult::Initialized) {
            Logger().InfoFormat("{0}Initialization completed in {1} seconds.",
                                {prefix, InitializationDuration()});
        } else {
            Logger().ErrorFormat("{0}Initialization failed with reason: {1}. It took {2} seconds.",
                                 {prefix, failureReason_, InitializationDuration()});
        }
    }
    initResult_.SetValue(result);
    initStateEvent_.Raise(initResult_.Value());
}

void InitializationLifecycle::WhenReady(std::function<void(InitializationResult)> callback) {
    if (!callback) return;
    if (IsTerminal(initResult_.Value())) {
        callback(initResult_.Value());
        return;
    }
    initStateEvent_.SubscribeOnce([](InitializationResult value) { return IsTerminal(value); },
                                  std::move(callback));
}

void InitializationLifecycle::WhenInitialized(std::function<void()> callback) {
    WhenState(InitializationResult::Initialized, std::move(callback));
}

void InitializationLifecycle::WhenFailedToInitialize(std::function<void()> callback) {
    WhenState(InitializationResult::FailedToInitialize, std::move(callback));
}

void InitializationLifecycle::WhenState(InitializationResult wanted,
                                        std::function<void()> callback) {
    if (!callback) return;
    if (initResult_.Value() == wanted) {
        callback();
        return;
    }
    initStateEvent_.SubscribeOnce(
        [this, wanted](InitializationResult) { return initResult_.Value() == wanted; },
        [callback = std::move(callback)](InitializationResult) { callback(); });
}

} // namespace framework
