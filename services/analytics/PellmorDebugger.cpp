/*
 * Adds a readiness row for each service registered when it runs; each row's getter shares
 * ownership of its service and asks Ready() anew on each call.
 */
#include "services/analytics/PellmorDebugger.h"

#include "engine/object/TypeNames.h"
#include "services/analytics/Pellmor.h"

#include <limits>

namespace services {

void PellmorDebugger::InitializeRequiredParameters() {
    ModuleDebugger::InitializeRequiredParameters();
    for (const auto& service : Pellmor::Services()) {
        AddRequiredView<bool>(
            engine::ReadableTypeName(typeid(*service)), [service] { return service->Ready(); }, {},
            std::numeric_limits<int>::min() + 5);
    }
}

} // namespace services
