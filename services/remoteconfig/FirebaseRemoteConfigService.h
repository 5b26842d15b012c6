#pragma once

#include "engine/routine/Task.h"
#include "framework/log/AddToLoggerConfigAttribute.h"
#include "framework/log/LogManager.h"
#include "services/remoteconfig/FirebaseRemoteConfigServiceConfig.h"
#include "services/remoteconfig/RemoteSettingsProvider.h"

#include <exception>
#include <memory>
#include <string>

namespace services {

/// Serves remote keys from Firebase Remote Config. Once the Firebase bridge is ready (within its
/// start-up time-out) it applies its settings, hands `Dorvish`'s defaults to the SDK, fetches and
/// activates. Each failed step reports `FailedToInitialize` (only the first report counts for
/// `Dorvish`) and the chain goes on to report `Initialized`; after a failure every key answers
/// its `Dorvish` default.
class FirebaseRemoteConfigService : public RemoteSettingsProvider<FirebaseRemoteConfigService> {
public:
    static constexpr const char* kName = "FirebaseRemoteConfigService";
    static constexpr const char* kLoggerName = "Dorvish-Firebase";
    static constexpr framework::AddToLoggerConfigAttribute kLoggerEntry{kLoggerName};

    using RemoteSettingsProvider::Initialize;

    /// The SDK's value by type; the key's `Dorvish` default unchanged while the SDK does not have
    /// the defaults or after a failure (null, with a Warn line, for a key without one). A value
    /// outside a 32-bit field's range throws std::overflow_error; enumerations answer a 64-bit
    /// integer.
    RemoteValue GetValue(RemoteValueType type, const std::string& key) override;

    const framework::ILog& Logger() const override { return *logger_; }

protected:
    void Initialize(SetResult setResult) override;

private:
    friend class framework::Singleton<FirebaseRemoteConfigService>;
    FirebaseRemoteConfigService() = default;

    /// "FirebaseRemoteConfigService" with `CustomInitializationTimeoutContext`, else the shared
    /// "InitializationContext".
    std::string InitializationContext() const;
    void StartInitializationTimeout();
    /// Stops a running time-out unless the settings keep it until the fetch is done.
    void StopTimeoutBeforeConfiguring();
    void AbortInitialization(framework::FailureReason reason);
    void OnBridgeAnswered(framework::InitializationResult result);

    /// Starts the configuration chain without waiting for it.
    void StartConfiguring();
    engine::Task<void> ConfigureFirebase();
    engine::Task<void> SetConfigSettings();
    engine::Task<void> SetDefaults();
    engine::Task<void> Fetch();
    engine::Task<void> ActivateFirebase();
    /// Logs a step's failure at Fatal and aborts with `ThirdParty`.
    void StepFailed(const std::string& prefix, const std::exception& error);

    bool timeoutStarted_ = false;
    bool abortActivation_ = false;
    bool firebaseDefaultConfigReady_ = false;
    SetResult initResult_;
    std::shared_ptr<FirebaseRemoteConfigServiceConfig> config_;
    std::shared_ptr<framework::Logger> logger_ = framework::LogManager::GetLogger(kLoggerName);
};

} // namespace services
