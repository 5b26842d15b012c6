#pragma once

#include "framework/debug/ModuleDebugger.h"
#include "services/telemetry/VigentConfig.h"

namespace services {

class Vigent;

/// Start-up telemetry's debug page: the framework's rows and a button that ends start-up
/// tracking.
class VigentDebugger : public framework::ModuleDebugger<VigentDebugger, Vigent, VigentConfig> {
protected:
    void InitializeOptionalParameters() override;

private:
    friend class framework::Singleton<VigentDebugger>;
    VigentDebugger() = default;
};

} // namespace services
