#pragma once

// A sandbox-style level's row of the level tables and the fixture that solves it move by move.
#include "tests/game/levels/scripts/ShippedLevelFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace SandboxLevelsTest {

using testing_support::Cues;
using testing_support::Move;
using testing_support::TableDelay;

struct SandboxRow {
    const char* name;
    std::vector<Move> moves;
    TableDelay delay;
    /// Current when the next-level panel appears.
    int animation;
    /// Clips played by then (the assets give cue k clip k, except where a row says).
    Cues cues;
};

inline void PrintTo(const SandboxRow& row, std::ostream* out) {
    *out << row.name;
}

class SandboxLevel : public testing_support::ShippedLevelTest,
                     public ::testing::WithParamInterface<SandboxRow> {
protected:
    /// Between two moves: past the game-wide debounce, the locks and the scenes.
    static constexpr float kBetweenMoves = 2.1f;
    /// The longest a level may take from its last move to its completion call.
    static constexpr float kCompletionWithin = 6.f;
    /// The next-level panel shows this long after the completion's delay.
    static constexpr float kPanelAfterDelay = 0.75f;
};

} // namespace SandboxLevelsTest
