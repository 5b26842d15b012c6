#include "engine/math/Random.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace engine {
namespace {

std::vector<int> Draws() {
    Random random;
    std::uniform_int_distribution<int> die(1, 6);
    std::vector<int> draws;
    for (int i = 0; i < 20; ++i) draws.push_back(die(random));
    return draws;
}

TEST(Random, EveryEngineDrawsTheSeedsSequenceAgain) {
    const auto fromDefault = [] {
        Engine engine;
        return Draws();
    };
    const auto first = fromDefault();
    EXPECT_EQ(fromDefault(), first);

    Random::Seed(7);
    const auto seeded = Draws();
    EXPECT_NE(seeded, first);
    {
        Engine engine;
        EXPECT_EQ(Draws(), seeded) << "the seed is kept for later engines";
    }
    Random::Seed(Random::kDefaultSeed);
    EXPECT_EQ(Draws(), first);
}

} // namespace
} // namespace engine
