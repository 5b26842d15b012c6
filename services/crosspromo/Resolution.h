#pragma once

#include <cstdint>
#include <string>

namespace services {

/// Which of a promotion's image lists a view shows: `lrImages`, `mrImages` or `hrImages`.
enum class Resolution : std::int32_t {
    LowResolution = 0,
    MediumResolution = 1,
    HighResolution = 2
};

/// The value's name; the number for any other value.
std::string EnumName(Resolution resolution);

} // namespace services
