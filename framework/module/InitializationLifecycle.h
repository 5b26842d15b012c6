#pragma once

#include "engine/application/Application.h"
#include "framework/core/ConcurrentEvent.h"
#include "framework/core/DeviceClock.h"
#include "framework/log/ILog.h"
#include "framework/module/IAsyncInitialize.h"
#include "framework/module/IInitializeHandler.h"

#include <functional>
#include <memory>

namespace framework {

class ModuleConfig;

/// The one-shot initialisation shared by modules, services and SDK bridges: the start guard, the
/// configuration and internet checks of its kind, the state report with its log lines, the
/// restart once the device is back online, and the three waits.
///
/// All of it runs on the main thread; an initialisation body whose answer comes from another
/// thread passes `setResult` through the main-thread dispatcher.
class InitializationLifecycle : public IAsyncInitialize, public IInitializeHandler {
public:
    using SetResult = std::function<void(InitializationResult)>;

    InitializationLifecycle(const InitializationLifecycle&) = delete;
    InitializationLifecycle& operator=(const InitializationLifecycle&) = delete;

    /// Starts the initialisation once; a second start only logs
    /// "Initialization already started or done!" at Error. Derived classes that override the
    /// body add `using <Base>::Initialize;` so that this stays visible beside it.
    void Initialize();

    /// The first terminal result, at once when there is one (a module that failed for lack of
    /// internet answers `FailedToInitialize`, even though it restarts later).
    void WhenReady(std::function<void(InitializationResult)> callback) override;
    Subject<InitializationResult>& State() override { return initResult_; }
    framework::FailureReason FailureReason() const override { return failureReason_; }
    /// Seconds from the last start to the last terminal report, by the device clock.
    double InitializationDuration() const override;
    /// True when `State` is `Initialized`.
    bool Ready() const { return initResult_.Value() == InitializationResult::Initialized; }

    /// The logger every line of the lifecycle is written through.
    virtual const ILog& Logger() const = 0;

protected:
    enum class Kind {
        Module,    ///< Configuration checks; internet check when the configuration needs it.
        Service,   ///< No checks, no restart, no "Late" prefixes.
        SDKBridge, ///< Always needs the internet; the offline line is an error.
    };
    using ConfigSource = std::function<std::shared_ptr<ModuleConfig>()>;

    /// `config` reads a module's configuration afresh at each start (modules only).
    explicit InitializationLifecycle(Kind kind, ConfigSource config = {});
    ~InitializationLifecycle() override;

    /// The derived initialisation body: reports `Initialized` or `FailedToInitialize` (after
    /// setting the failure reason) through `setResult`, at once or later. A body that never
    /// reports leaves the state `Initializing`; one that throws is reported as failed.
    virtual void Initialize(SetResult setResult) = 0;

    void SetFailureReason(framework::FailureReason reason) { failureReason_ = reason; }
    /// The state report: stamps the end time and logs the completion or failure line for a
    /// terminal result, stores the value (subscribers hear of changes only), then raises the
    /// state event with it whether it changed or not.
    void SetState(InitializationResult result);

    /// Set once an initialisation was restarted after the device came back online.
    bool LateInitialized() const { return lateInitialized_; }

    /// Runs at once when `State` is `Initialized`, else at the first state report after which it
    /// is; failures and restarts leave it waiting.
    void WhenInitialized(std::function<void()> callback);
    /// The same for `FailedToInitialize`.
    void WhenFailedToInitialize(std::function<void()> callback);

private:
    bool IsOffline() const;
    void Fail(framework::FailureReason reason);
    void WaitForInternet(LogLevel level);
    void OnNetworkReachabilityChanged(engine::NetworkReachability reachability);
    void RunBody();
    void WhenState(InitializationResult wanted, std::function<void()> callback);

    Kind kind_;
    ConfigSource config_;
    ConcurrentEvent<InitializationResult> initStateEvent_;
    Subject<InitializationResult> initResult_{InitializationResult::NotInitialized};
    framework::FailureReason failureReason_ = framework::FailureReason::Unknown;
    bool lateInitialized_ = false;
    DeviceClock::TimePoint startTime_{};
    DeviceClock::TimePoint endTime_{};
    SubscriptionToken reachabilitySubscription_ = 0;
};

} // namespace framework
