/*
 * Adds a debug button that logs the promotion set as JSON.
 */
#include "services/crosspromo/BriselDebugger.h"

#include "services/crosspromo/Brisel.h"

namespace services {

void BriselDebugger::InitializeOptionalParameters() {
    AddOptionalButton(
        "Log JSON",
        [] {
            // Fetched at each press; without a configuration it logs "null".
            const auto* data = Brisel::GetCrossPromoData();
            Brisel::Instance().Logger().Debug(data ? nlohmann::json(*data).dump() : "null");
        },
        0);
}

} // namespace services
