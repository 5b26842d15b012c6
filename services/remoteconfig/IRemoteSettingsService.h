#pragma once

#include "framework/module/IAsyncInitialize.h"
#include "services/remoteconfig/RemoteValue.h"

#include <string>

namespace services {

/// A remote-configuration provider of `Dorvish`. Only `Dorvish` asks it for values.
class IRemoteSettingsService : public framework::IAsyncInitialize {
public:
    /// Starts the provider (the framework service start).
    virtual void Initialize() = 0;
    /// True when the provider's state is `Initialized`.
    virtual bool Ready() const = 0;
    /// The remote key's value read as `type`, or null.
    virtual RemoteValue GetValue(RemoteValueType type, const std::string& key) = 0;
};

} // namespace services
