#pragma once

// A sandbox-style level's row of the level tables and the fixture that solves it move by move.
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/skeleton/Skeleton.h"
#include "game/core/tools/SkeletonTools.h"
#include "tests/game/levels/scripts/ShippedLevelFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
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

/// A shaving level with the tool held by the finger: its cutting part is moved into zones by
/// hand.
class ShavingTool : public testing_support::ShippedLevelTest {
protected:
    /// Plays `name` and picks the tool up where it rests.
    void Start(const std::string& name) {
        ASSERT_TRUE(Play(name));
        tool = Mechanic(0);
        const auto start = PositionOf(tool);
        Press(start);
        Frame();
        lift = tool->GetTransform()->GetChild(0)->Position().XY() - start;
    }
    /// The finger moved so that the tool's cutting part stands at `world`.
    void PartTo(engine::Vector2 world) { MoveTo(world - lift); }
    engine::Vector2 Zone(int k) const {
        return level->PassiveTriggers.at(k)->GetTransform()->Position().XY();
    }
    int Masks() const {
        int masks = 0;
        const auto under = level->mechanics->GetTransform();
        for (int i = 0; i < under->ChildCount(); ++i)
            masks += under->GetChild(i)->GetSceneObject()->Name() == "HairMask" ? 1 : 0;
        return masks;
    }
    engine::Ref<engine::SceneObject> MachineObject() const {
        return level->GetTransform()->Find("Art/ShavingMachine")->GetSceneObject();
    }
    int Machine() const {
        return game::SkeletonTools::GetCurrentAnimationIndex(
            MachineObject()->GetComponent<engine::Skeleton>());
    }
    /// The tool through zones 0 to 3, 0.2 s on each, while the finger holds it.
    void StrokeThroughEveryZone() {
        for (int k = 0; k < 4; ++k) {
            PartTo(Zone(k));
            RunFor(0.2f);
        }
    }
    /// Released on the last zone, then the finish awaited: none 1.6 s after the release, one
    /// completion with 1 s by 1.9 s (2 s after the mask that qualified).
    void ReleaseAndExpectTheFinish() {
        Release(Zone(3) - lift);
        RunFor(1.6f);
        EXPECT_EQ(completions, 0);
        RunFor(0.3f);
        ASSERT_EQ(completions, 1);
        EXPECT_NEAR(delays.front(), 1.f, 1e-4f);
    }
    /// Between zones: touching nothing.
    static constexpr engine::Vector2 kOff{0, 300};

    engine::Ref<engine::Component> tool;
    engine::Vector2 lift;
};

} // namespace SandboxLevelsTest
