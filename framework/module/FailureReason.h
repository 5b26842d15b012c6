#pragma once

#include <cstdint>
#include <string>

namespace framework {

/// Why an initialisation failed. `InEditor` exists for completeness; no device path sets it.
enum class FailureReason : std::int32_t {
    Unknown = 0,
    Disabled = 1,
    Timeout = 2,
    ThirdParty = 3,
    NoInternet = 4,
    InvalidConfig = 5,
    InEditor = 6,
    NoService = 7,
};

std::string EnumName(FailureReason reason);

} // namespace framework
