#pragma once

#include "framework/debug/ModuleDebugger.h"
#include "services/remoteconfig/DorvishConfig.h"
#include "services/remoteconfig/RemoteValue.h"

#include <string>

namespace services {

class Dorvish;

/// The remote-configuration page: the framework's rows, a read-only row per registered provider
/// with its `Ready` flag, and buttons that log the default and the cached values.
class DorvishDebugger : public framework::ModuleDebugger<DorvishDebugger, Dorvish, DorvishConfig> {
public:
    /// One entry at Debug on the "Dorvish" logger: "key = value".
    static void LogValue(const std::string& key, const RemoteValue& value);

protected:
    void InitializeRequiredParameters() override;
    void InitializeOptionalParameters() override;

private:
    friend class framework::Singleton<DorvishDebugger>;
    DorvishDebugger() = default;
};

} // namespace services
