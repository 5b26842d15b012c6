#pragma once

#include <cstdint>
#include <limits>

namespace engine {

/// The run's one source of random draws (not for secrets: keys and initialisation vectors come
/// from the system's secure random). Every engine starts it again from the seed, so two runs with
/// the same seed draw the same sequence. A value of this type is a uniform random bit generator
/// over that one sequence, for the standard distributions. Safe from any thread.
class Random {
public:
    using result_type = std::uint64_t;

    static constexpr std::uint64_t kDefaultSeed = 20260105;

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type operator()() const { return Next(); }

    /// The next draw of the sequence.
    static std::uint64_t Next();
    /// Sets the run's seed and starts the sequence again from it; kept for later engines.
    static void Seed(std::uint64_t seed);
    /// Starts the sequence again from the run's seed (the engine does it when it starts).
    static void Restart();
};

} // namespace engine
