#include "engine/math/Random.h"

#include <mutex>
#include <random>

namespace engine {

namespace {

struct Sequence {
    std::mutex mutex;
    std::uint64_t seed = Random::kDefaultSeed;
    std::mt19937_64 generator{Random::kDefaultSeed};
};

Sequence& TheSequence() {
    static Sequence sequence;
    return sequence;
}

} // namespace

std::uint64_t Random::Next() {
    auto& sequence = TheSequence();
    std::lock_guard lock(sequence.mutex);
    return sequence.generator();
}

void Random::Seed(std::uint64_t seed) {
    auto& sequence = TheSequence();
    std::lock_guard lock(sequence.mutex);
    sequence.seed = seed;
    sequence.generator.seed(seed);
}

void Random::Restart() {
    auto& sequence = TheSequence();
    std::lock_guard lock(sequence.mutex);
    sequence.generator.seed(sequence.seed);
}

} // namespace engine
