#pragma once

#include "framework/log/AddToLoggerConfigAttribute.h"
#include "framework/log/LogManager.h"
#include "services/remoteconfig/RemoteSettingsProvider.h"

#include <map>
#include <string>

namespace services {

/// Serves remote keys from the Admost SDK's remote configuration. It is ready once the Admost
/// bridge is (within the shared start-up time-out); its SDK getters answer with the `Dorvish`
/// default of each key whatever the start gave.
class AdmostRemoteConfigService : public RemoteSettingsProvider<AdmostRemoteConfigService> {
public:
    static constexpr const char* kName = "AdmostRemoteConfigService";
    static constexpr const char* kLoggerName = "Dorvish-Admost";
    static constexpr framework::AddToLoggerConfigAttribute kLoggerEntry{kLoggerName};

    using RemoteSettingsProvider::Initialize;

    /// `Dorvish`'s defaults.
    static const std::map<std::string, RemoteValue>& DefaultValues() {
        return Dorvish::DefaultRemoteVariables();
    }

    /// The SDK's answer by type, with the key's default: enumerations as members, 32-bit
    /// integers and singles narrowed from the 64-bit and double getters, `JSON` fields as text.
    /// A bool field needs a bool default. Null, with an Error line, for a key without a default.
    RemoteValue GetValue(RemoteValueType type, const std::string& key) override;

    const framework::ILog& Logger() const override { return *logger_; }

protected:
    void Initialize(SetResult setResult) override;

private:
    friend class framework::Singleton<AdmostRemoteConfigService>;
    AdmostRemoteConfigService() = default;

    std::shared_ptr<framework::Logger> logger_ = framework::LogManager::GetLogger(kLoggerName);
};

} // namespace services
