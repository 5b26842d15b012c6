#pragma once

#include "framework/debug/ModuleDebugger.h"
#include "services/purchases/TradwinConfig.h"

namespace services {

class Tradwin;

/// The purchase module's debug page: the framework's standard rows.
class TradwinDebugger : public framework::ModuleDebugger<TradwinDebugger, Tradwin, TradwinConfig> {
protected:
    void InitializeOptionalParameters() override {}

private:
    friend class framework::Singleton<TradwinDebugger>;
    TradwinDebugger() = default;
};

} // namespace services
