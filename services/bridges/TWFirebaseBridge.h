#pragma once

#include "engine/routine/Task.h"
#include "framework/log/AddToLoggerConfigAttribute.h"
#include "framework/log/LogManager.h"
#include "framework/module/SDKBridge.h"

#include <functional>
#include <memory>

namespace sdk {
class FirebaseApp;
}

namespace services {

/// Starts the Firebase app and configures crash reporting once per run; Firebase analytics,
/// Firebase remote configuration and start-up telemetry wait for it.
///
/// Crash reporting is configured whatever the app's dependency check found: its collection
/// follows the player's crash-reporting consent (again at every consent update, for the rest of
/// the run) and its user id is the Adjust device id. An exception anywhere in the start,
/// crash reporting included, ends in `FailedToInitialize` with `ThirdParty`, even after
/// `Initialized` was reported.
class TWFirebaseBridge : public framework::SDKBridge<TWFirebaseBridge> {
public:
    static constexpr const char* kLoggerName = "Firebase Bridge";
    static constexpr framework::AddToLoggerConfigAttribute kLoggerEntry{kLoggerName};
    /// The consent template of crash reporting.
    static constexpr const char* kCrashlyticsTemplateId = "iQ7R5gz7L";

    using SDKBridge::Initialize;

    /// The started app; null until the start succeeded.
    const std::shared_ptr<sdk::FirebaseApp>& FirebaseApp() const { return firebaseApp_; }

    /// The start-up hook after the first scene: starts the bridge.
    static void Init();
    /// Registers the hook. The app calls it once before it boots the engine.
    static void RegisterHooks();

    const framework::ILog& Logger() const override { return *logger_; }

protected:
    void Initialize(SetResult setResult) override;

private:
    friend class framework::Singleton<TWFirebaseBridge>;
    TWFirebaseBridge() = default;

    engine::Task<void> Start(SetResult setResult);
    void ConfigureCrashlytics(const SetResult& setResult);
    void ApplyCrashlyticsConsent();
    /// Runs a step of the start; what it throws fails the bridge.
    void Guarded(const SetResult& setResult, const std::function<void()>& step);
    void Fail(const SetResult& setResult, const std::exception& exception);

    std::shared_ptr<framework::Logger> logger_ = framework::LogManager::GetLogger(kLoggerName);
    std::shared_ptr<sdk::FirebaseApp> firebaseApp_;
};

} // namespace services
