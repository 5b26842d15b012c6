/*
 * Binds the vibrator module and its config to the shared debugger base, whose singleton alone may
 * construct the page; two overrides supply its parameters.
 */
#pragma once

#include "framework/debug/ModuleDebugger.h"
#include "services/haptics/VibratorConfig.h"

namespace services {

class Vibrator;

/// The haptics module's debug page.
class VibratorDebugger
    : public framework::ModuleDebugger<VibratorDebugger, Vibrator, VibratorConfig> {
protected:
    void InitializeRequiredParameters() override;
    void InitializeOptionalParameters() override;

private:
    friend class framework::Singleton<VibratorDebugger>;
    VibratorDebugger() = default;
};

} // namespace services
