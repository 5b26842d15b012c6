#pragma once

#include "framework/debug/ModuleDebugger.h"
#include "services/update/RequorConfig.h"

namespace services {

class Requor;

/// The forced-update module's debug page.
class RequorDebugger : public framework::ModuleDebugger<RequorDebugger, Requor, RequorConfig> {
protected:
    void InitializeRequiredParameters() override;
    /// Also adds the two store buttons, which are required rows.
    void InitializeOptionalParameters() override;

private:
    friend class framework::Singleton<RequorDebugger>;
    RequorDebugger() = default;
};

} // namespace services
