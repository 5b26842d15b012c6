/*
 * Puts ending start-up tracking on the debug page; each press sends another record.
 */
#include "services/telemetry/VigentDebugger.h"

#include "services/telemetry/Vigent.h"

namespace services {

void VigentDebugger::InitializeOptionalParameters() {
    AddOptionalButton("StopTrackingStartup", &Vigent::StopTrackingStartup, 0);
}

} // namespace services
