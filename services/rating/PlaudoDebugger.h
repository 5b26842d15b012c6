/*
 * Declares a singleton debug page whose two overrides add the rating module's rows.
 */
#pragma once

#include "framework/debug/ModuleDebugger.h"
#include "services/rating/PlaudoConfig.h"

namespace services {

// A forward declaration is enough for the template argument, and Plaudo.h itself includes this
// header.
class Plaudo;

/// The rating prompt's debug page.
class PlaudoDebugger : public framework::ModuleDebugger<PlaudoDebugger, Plaudo, PlaudoConfig> {
protected:
    void InitializeRequiredParameters() override;
    void InitializeOptionalParameters() override;

private:
    friend class framework::Singleton<PlaudoDebugger>;
    PlaudoDebugger() = default;
};

} // namespace services
