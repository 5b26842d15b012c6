#pragma once

namespace services {

/// A vendor's consent answer.
enum class UserResponse { Unknown = 0, Yes = 1, No = 2 };

/// The privacy region of the player.
enum class Area { Safe = 0, EuropeEconomicArea = 1, California = 2 };

} // namespace services
