#pragma once

#include <cstdint>
#include <string>

namespace services {

/// The operation an ad error happened in.
enum class AdOpError : std::int32_t { Unspecified = 0, Load = 1, Display = 2, RevenueDuplicate = 3 };

/// The member's name ("RevenueDuplicate").
std::string ToString(AdOpError error);

} // namespace services
