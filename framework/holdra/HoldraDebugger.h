#pragma once

#include "framework/debug/ModuleDebugger.h"
#include "framework/holdra/HoldraConfig.h"

namespace framework {

class Holdra;

/// The inventory's debug page: once the inventory has answered its ready wait (ready or failed),
/// one read-only row per live entry, named by the item id, showing its quantity, then a
/// "RefreshOptionalContainer" button that builds the rows again (for entries made since).
class HoldraDebugger : public ModuleDebugger<HoldraDebugger, Holdra, HoldraConfig> {
protected:
    void InitializeOptionalParameters() override;

private:
    friend class Singleton<HoldraDebugger>;
    HoldraDebugger() = default;
};

} // namespace framework
