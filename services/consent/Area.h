#pragma once

#include <string>

namespace services {

/// The privacy region of the player: which consent rules apply.
enum class Area { Safe = 0, EuropeEconomicArea = 1, California = 2 };

/// The value's name; the number for any other value.
std::string EnumName(Area area);

} // namespace services
