#pragma once

#include "engine/math/Random.h"
#include "game/core/tools/GenericTools.h"
#include "tests/support/EngineFixture.h"

namespace tools_testing {

/// A fresh engine with the toolkits' program-wide timing state reset around each test and
/// the random source seeded, so draws repeat.
class ToolsTest : public testing_support::EngineTest {
protected:
    static constexpr unsigned kSeed = 20240611;

    ToolsTest() {
        game::GenericTools::ResetForTests();
        engine::Random::Seed(kSeed);
    }
    ~ToolsTest() override { game::GenericTools::ResetForTests(); }

    /// An action that counts its calls in `counter`.
    static game::GenericTools::Action Counting(int& counter) {
        return [&counter] { ++counter; };
    }
};

} // namespace tools_testing
