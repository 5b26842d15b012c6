#pragma once

#include "framework/debug/ModuleDebugger.h"
#include "services/purchases/TradwinConfig.h"

namespace services {

class Tradwin;

/// The purchase module's debug page: the purchasing service's readiness and a restore button,
/// and in the optional section each product's ownership with a buy button.
class TradwinDebugger : public framework::ModuleDebugger<TradwinDebugger, Tradwin, TradwinConfig> {
protected:
    void InitializeRequiredParameters() override;
    void InitializeOptionalParameters() override;

private:
    friend class framework::Singleton<TradwinDebugger>;
    TradwinDebugger() = default;
};

} // namespace services
