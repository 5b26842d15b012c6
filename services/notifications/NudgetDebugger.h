/*
 * Declares the debug page with Nudget only forward-declared, since Nudget.h includes this header
 * to name the page as a base-class argument.
 */
#pragma once

#include "framework/debug/ModuleDebugger.h"
#include "services/notifications/NudgetConfig.h"

namespace services {

class Nudget;

/// The notification module's debug page.
class NudgetDebugger : public framework::ModuleDebugger<NudgetDebugger, Nudget, NudgetConfig> {
protected:
    void InitializeOptionalParameters() override;

private:
    friend class framework::Singleton<NudgetDebugger>;
    NudgetDebugger() = default;
};

} // namespace services
