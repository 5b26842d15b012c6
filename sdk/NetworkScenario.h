#pragma once

#include "engine/web/SimulatedNetwork.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace sdk {

/// The scenario's "network" section: how the simulated device's network answers.
///
///     "network": {
///         "online": true,            // false: offline from the start
///         "goesOfflineAt": 120,      // seconds after the start at which it goes offline
///         "answers": {
///             "https://host/path": {"status": 200, "body": "...", "contentType": "text/plain",
///                                   "delay": 0.3}
///         }
///     }
///
/// Every member may be left out (online, no offline time, no answers; an answer's status 200,
/// empty body and content type, no delay).
class NetworkScenario {
public:
    /// Reads `section` into `out`; answers the error text naming the bad member otherwise.
    static std::optional<std::string> Read(const nlohmann::json& section,
                                           engine::SimulatedNetworkDefinition& out);
};

} // namespace sdk
