#pragma once

namespace game {

/// The game's whole-number draws, from the run's one random source (`engine::Random`, which
/// also takes the seed).
class RandomSource {
public:
    RandomSource() = delete;

    /// A draw in [minimum, maximum), maximum excluded; `minimum` when the range is empty
    /// (maximum not above minimum).
    static int Range(int minimum, int maximum);
};

} // namespace game
