#pragma once

#include "framework/debug/ModuleDebugger.h"
#include "services/analytics/PellmorConfig.h"

namespace services {

class Pellmor;

/// The analytics module's debug page: the framework's rows, then one read-only row per
/// registered service showing whether it is ready.
class PellmorDebugger : public framework::ModuleDebugger<PellmorDebugger, Pellmor, PellmorConfig> {
protected:
    void InitializeRequiredParameters() override;
    void InitializeOptionalParameters() override {}
};

} // namespace services
