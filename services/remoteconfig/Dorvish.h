#pragma once

#include "framework/core/ConcurrentEvent.h"
#include "framework/log/AddToLoggerConfigAttribute.h"
#include "framework/log/LogManager.h"
#include "framework/module/Module.h"
#include "framework/vaultra/Vaultra.h"
#include "services/remoteconfig/DorvishConfig.h"
#include "services/remoteconfig/DorvishDebugger.h"
#include "services/remoteconfig/IRemoteSettingsService.h"
#include "services/remoteconfig/RemoteBoundAsset.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace services {

/// The remote-configuration module. It binds the fields of the settings assets in
/// `DorvishConfig.ConfigLists` to remote keys, starts every registered provider, and once each
/// has answered writes their values into the bound fields and into an encrypted cache (the
/// store "Dorvish"), from which the fields take their last values at the next start. Its values
/// reach the rest of the program only through those fields.
///
/// It waits for the consent module, without a time limit, before it binds anything. A start
/// after coming back online writes the providers' values into the cache only: the fields take
/// them at the next start of the program.
class Dorvish : public framework::Module<Dorvish, DorvishConfig, DorvishDebugger> {
public:
    static constexpr const char* kLoggerName = "Dorvish";
    static constexpr framework::AddToLoggerConfigAttribute kLoggerEntry{kLoggerName};
    /// The encrypted store of the cached values.
    static constexpr const char* kCacheId = "Dorvish";
    /// The cache entry of the application version that wrote it.
    static constexpr const char* kVersionKey = "___version___";

    using Provider = std::pair<std::string, IRemoteSettingsService*>;
    using Module::Initialize;

    /// Adds a settings asset to `ConfigLists`, to be bound at the next start; one already listed
    /// is ignored, a missing one refused with an Error line.
    static void RegisterConfig(const RemoteBoundAsset& asset);
    /// Adds a provider under `name`; a known name keeps the first provider (with a Warn line).
    /// The provider outlives the module's use of it (a process-wide singleton).
    static void RegisterService(const std::string& name, IRemoteSettingsService& provider);
    /// The providers, in registration order.
    static const std::vector<Provider>& Services();
    /// Cache id to the default of every bound field: the providers' fallback and the defaults
    /// they hand to their SDKs.
    static const std::map<std::string, RemoteValue>& DefaultRemoteVariables();
    /// The cache store, opened on first use.
    static framework::Vaultra& Cache();

    const framework::ILog& Logger() const override { return *logger_; }

    /// The start-up hook after the first scene: the debug page, and the start when the settings
    /// say `AutoInitialize`.
    static void RunStartupHook();
    /// Registers the hook and makes the framework's remote-configuration wait this module's
    /// `WhenReady`. The app calls it once before it boots the engine.
    static void RegisterHooks();
    /// The framework's remote-configuration wait answers with this module's `WhenReady`.
    static void ConnectRemoteConfigurationGate();

protected:
    void Initialize(SetResult setResult) override;

private:
    friend class framework::Singleton<Dorvish>;
    Dorvish() = default;

    void InitializeInternal();
    void CheckCacheVersion();
    void InitializeConfig(const RemoteBoundAsset& asset);
    std::string LoadOrCreateCache(const RemoteBoundAsset& asset, const RemoteSettingField& field);
    /// The bound field's provider, or null after the Error line that says why it has none.
    const Provider* ProviderOf(const RemoteSettingField& field);
    void UpdateCache(IRemoteSettingsService& provider, const RemoteBoundAsset& asset,
                     const RemoteSettingField& field);
    void SyncValue(const RemoteBoundAsset& asset, const RemoteSettingField& field,
                   const RemoteValue& value);
    void SyncField(const RemoteBoundAsset& asset, const RemoteSettingField& field);
    void LateSyncField(const RemoteBoundAsset& asset, const RemoteSettingField& field);
    void ServiceAnswered(const std::string& name, framework::InitializationResult result);
    void AllServicesInitialized();
    void SetReady(framework::InitializationResult result,
                  framework::FailureReason reason = framework::FailureReason::Unknown);
    void StoreInCache(const std::string& id, const RemoteValue& value);

    std::vector<Provider> services_;
    std::map<std::string, RemoteValue> defaultRemoteVariables_;
    SetResult initEvent_;
    framework::ConcurrentEvent<> syncEvent_;
    framework::ConcurrentEvent<> lateSyncEvent_;
    std::shared_ptr<framework::Vaultra> cache_;
    std::size_t answered_ = 0;
    std::shared_ptr<framework::Logger> logger_ = framework::LogManager::GetLogger(kLoggerName);
};

} // namespace services
