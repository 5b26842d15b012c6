/*
 * Declares the debug page that ties the module to its settings type.
 */
#pragma once

#include "framework/debug/ModuleDebugger.h"
#include "services/crosspromo/BriselConfig.h"

namespace services {

// Brisel.h includes this header, so including it back would be circular.
class Brisel;

/// The cross-promotion module's debug page.
class BriselDebugger : public framework::ModuleDebugger<BriselDebugger, Brisel, BriselConfig> {
protected:
    void InitializeOptionalParameters() override;

private:
    friend class framework::Singleton<BriselDebugger>;
    BriselDebugger() = default;
};

} // namespace services
