#include "game/core/tools/RandomSource.h"

#include "engine/math/Random.h"

#include <random>

namespace game {

int RandomSource::Range(int minimum, int maximum) {
    if (maximum <= minimum) return minimum;
    engine::Random generator;
    return std::uniform_int_distribution<int>(minimum, maximum - 1)(generator);
}

} // namespace game
