#pragma once

namespace engine {

/// Seconds of the machine's steady clock, for timing that must not follow the game's clock.
double WallSeconds();

} // namespace engine
