#pragma once

namespace services {

/// The privacy region of the player: which consent rules apply.
enum class Area { Safe = 0, EuropeEconomicArea = 1, California = 2 };

} // namespace services
