#include "game/core/tools/RandomSource.h"

#include <random>

namespace game {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

} // namespace

int RandomSource::Range(int minimum, int maximum) {
    if (maximum <= minimum) return minimum;
    return std::uniform_int_distribution<int>(minimum, maximum - 1)(Generator());
}

void RandomSource::Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

} // namespace game
