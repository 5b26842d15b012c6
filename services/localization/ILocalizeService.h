#pragma once

#include "services/localization/ILocalizeHelper.h"

namespace services {

/// The localization module's main service: a helper that also announces language changes.
class ILocalizeService : public virtual ILocalizeHelper {
public:
    /// Raises the module's language announcement once the service is ready for it.
    virtual void InvokeLanguageChangeWhenReady() = 0;
};

} // namespace services
