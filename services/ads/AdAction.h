#pragma once

#include <cstdint>
#include <string>

namespace services {

/// An ad action, reported as the event "ad_" + the member's name in lower case.
enum class AdAction : std::int32_t {
    Unknown = 0,
    Loaded = 1,
    Shown = 2,
    Watched = 3,
    Aborted = 4,
    Clicked = 5,
    Requested = 6
};

/// The member's name in lower case ("requested").
std::string LowerCaseName(AdAction action);

} // namespace services
