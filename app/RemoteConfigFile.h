#pragma once

#include <optional>
#include <string>

namespace app {

/// Makes the simulated remote configurations serve the shipped defaults (the resource
/// "remote/defaults") with the values of `file` over them, key by key; an empty `file` leaves
/// the defaults alone. Answers the error text when the file cannot be read or is not a JSON
/// object; the served values are then the defaults. Needs a running engine (for the assets).
std::optional<std::string> LoadRemoteValues(const std::string& file);

} // namespace app
