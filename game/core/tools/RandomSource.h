#pragma once

#include <cstdint>

namespace game {

/// The game's source of whole-number draws: one uniform generator for the whole program,
/// seeded from the system's entropy on first use. Main thread only.
class RandomSource {
public:
    RandomSource() = delete;

    /// A draw in [minimum, maximum), maximum excluded; `minimum` when the range is empty
    /// (maximum not above minimum).
    static int Range(int minimum, int maximum);
    /// Restarts the generator from `seed`, so a run repeats its draws (tests, replays).
    static void Seed(std::uint32_t seed);
};

} // namespace game
