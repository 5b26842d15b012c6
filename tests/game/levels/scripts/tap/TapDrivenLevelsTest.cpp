// The tap-driven levels (custom taps, single taps, touch targets) on their shipped assets,
// solved move by move, each with its completion delay, the animation current when the
// next-level panel appears and the cues it has played by then.
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/skeleton/Skeleton.h"
#include "tests/game/levels/scripts/ShippedLevelFixture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace TapDrivenLevelsTest {

using testing_support::Cues;
using testing_support::TableDelay;
const Cues kAll = testing_support::kAllCues;

using testing_support::Dr;
using testing_support::Move;
using testing_support::T;

struct TapDrivenRow {
    const char* className;
    const char* remoteName;
    /// The moves that solve it, in order; the last one leads to the completion.
    std::vector<Move> moves;
    TableDelay delay;
    /// Current when the next-level panel appears.
    int animation;
    /// Played by then (positions 0 to 3), opening included.
    Cues cues;
    /// The object of the skeleton whose durations `delay` sums; none: `Skeleton_0`.
    const char* delaySkeleton = nullptr;
};

void PrintTo(const TapDrivenRow& row, std::ostream* out) {
    *out << row.className;
}

const TableDelay kD1{{1}};

// Transcribed from the level tables, not from the scripts or the manifest. The moves leave more
// than the 2 s debounce between two presses.
const std::vector<TapDrivenRow> kTapDrivenLevels = {
    // One press.
    {"JB_14", "JB_14", {T(0)}, kD1, 1, {0}},
    {"Level_21", "LV_21", {T(0)}, kD1, 1, {0, 1, 2}},
    {"Level_104", "LV_104", {T(0)}, kD1, 1, kAll},
    {"Level_105", "LV_105", {T(0)}, kD1, 1, kAll},
    {"Level_133", "LV_133", {T(0)}, {{1}, 0.5f}, 1, kAll},
    {"Level_135", "LV_135", {T(0)}, kD1, 1, kAll},
    {"Level_136", "LV_136", {T(0)}, kD1, 1, kAll},
    {"Level_178", "LV_178", {T(0)}, kD1, 1, {0}},
    // Several presses on one tap.
    // Cue 1 comes with the first step's loop, which the second press (before animation 1 ends)
    // makes stale.
    {"JB_10", "JB_10", {T(0), T(0)}, {{3}}, 3, {0, 2}},
    {"JB_18", "JB_18", {T(0), T(0), T(0)}, {{5}}, 5, {0, 1, 2, 3}},
    {"JB_8", "JB_8", {T(0), T(0)}, {{2, 3}}, 3, {0, 1, 2, 3}},
    {"JB_3", "JB_3", {T(0), T(0)}, {{7}}, 0, {0, 1, 2, 3}, "Art/_01_BACKGROUND"},
    {"Level_222", "LV_222", {T(0), T(0)}, {{2}}, 3, kAll},
    // Two taps, arrays of taps, a tap that brings a drag out.
    {"Level_203", "LV_203", {T(0), T(1)}, kD1, 4, kAll},
    {"JB_16", "JB_16", {T(2), T(0), T(1)}, {{3}}, 3, {0, 1, 2, 3}},
    {"JB_19", "JB_19", {T(0), T(1), T(2)}, {{5}}, 5, {0, 1, 3}},
    {"Level_14", "LV_14", {T(0), T(1)}, {{3}, 1.f}, 3, {0, 1, 2}},
    {"Level_141", "LV_141", {T(3), T(1), T(0), T(2)}, {{}, 2.f}, 4, {}},
    {"Level_185", "LV_185", {T(2), T(0), T(3), T(1)}, {{1, 2}}, 2, {}},
    {"Level_114", "LV_114", {T(0), Dr(1)}, {{3}}, 3, kAll},
    // Custom taps of the later range.
    {"Level_270", "LV_270", {T(0), T(0)}, {{2}}, 2, {0, 1}},
    {"Level_320", "LV_320", {T(0), T(1), T(1), T(0), T(1)}, {{2, 3}}, 3, {0}},
    {"Level_325", "LV_325", {T(1), T(2), T(0)}, {{}, 2.f}, 4, {0}},
    {"Level_347", "LV_347", {T(0), T(1)}, {{}, 0.f}, 2, {}},
    {"Level_362", "LV_362", {T(0), T(1)}, {{}, 2.f}, 2, {0}},
    {"Level_389", "LV_389", {T(0), T(1)}, {{}, 2.f}, 2, {0}},
    // Custom taps of the second range.
    {"Level_51", "LV_51", {T(0)}, {{}, 2.f}, 1, kAll},
    {"Level_54", "LV_54", {T(0)}, kD1, 1, kAll},
    {"Level_58", "LV_58", {T(0)}, {{}, 2.f}, 1, kAll},
    {"Level_63", "LV_63", {T(0)}, {{}, 2.f}, 1, {0, 1, 2, 3}},
    {"Level_69", "LV_69", {T(0)}, kD1, 1, kAll},
    {"Level_73", "LV_73", {T(0)}, kD1, 1, {0, 1}},
    {"Level_89", "LV_89", {T(0)}, kD1, 1, kAll},
    {"Level_4", "LV_4", {T(0), T(0)}, {{2}}, 2, kAll},
    {"Level_454", "LV_454", {T(0), T(1)}, {{}, 2.f}, 2, {0}},
    {"Level_485", "LV_485", {T(0)}, {{}, 1.f}, 5, {0}},
    // The third tap's animation gives the delay.
    {"Level_518", "LV_518", {T(2), T(0), T(1)}, {{4}}, 7, kAll},
    {"Level_7", "LV_7", {T(0), Dr(1)}, {{2}}, 2, kAll},
    {"Level_544", "LV_544", {T(0), Dr(1)}, {{}, 2.f}, 2, {}},
    // The right tap among wrong ones.
    {"Level_503", "LV_503", {T(0)}, kD1, 2, {}},
    {"Level_608", "LV_608", {T(0)}, {{}, 1.f}, 4, {}},
    {"Level_615", "LV_615", {T(0)}, {{}, 1.8f}, 0, {}},
    {"Level_580", "LV_580", {T(0), Dr(1)}, kD1, 2, kAll},
    {"Level_600", "LV_600", {T(0)}, {{}, 1.f}, 0, {}},
    {"Level_628", "LV_628", {T(0)}, {{}, 1.f}, 1, {}},
    {"Level_589", "LV_589", {Dr(0), Dr(1)}, {{}, 2.f}, 0, {}},
    // Several taps counted: stages on one button, chickens, balloons, masks, flies, reveals.
    {"Level_47", "LV_47", {T(0), T(0), T(0)}, {{5}}, 5, {0, 1, 2}},
    {"Level_49", "LV_49", {T(0), T(1), T(2)}, kD1, 1, {}},
    {"Level_497", "LV_497", {T(0), T(1), T(2), T(3), T(4), T(5)}, {{0}}, 0, {}, "Art/finalSkeleton"},
    {"Level_498", "LV_498", {T(5), T(0), T(3)}, kD1, 0, {}, "Art/targetSkeleton"},
    {"Level_499", "LV_499", {T(0), T(1), T(2), T(3)}, {{3}}, 3, {}},
    {"Level_614", "LV_614", {T(0), T(0), T(2)}, {{}, 1.f}, 0, {}},
    // The code: the first four buttons in order.
    {"Level_583", "LV_583", {T(0), T(1), T(2), T(3)}, {{0}}, 0, {}, "Art/finalSkeleton"},
    // Moving objects: tiles turned upright, the claw's seven flowers, three drops on target.
    {"Level_590", "LV_590", {T(1), T(1), T(2), T(0), T(0), T(0)}, {{}, 1.f}, 0, {}},
    {"Level_591", "LV_591", {T(0), T(0), T(0), T(0), T(0), T(0), T(0)}, {{}, 1.f}, 0, {}},
    {"Level_627", "LV_627", {T(0), T(0), T(0)}, {{}, 1.f}, 1, {}},
    // Two buttons: three stages forward; the window closed first.
    {"Level_587", "LV_587", {T(0), T(0), T(0)}, {{5}}, 5, {}},
    {"Level_594", "LV_594", {T(0), T(1)}, {{2}}, 2, {}},
    // Single taps: the default tap completes with the delay it was given.
    {"Level_28", "LV_28", {T(0)}, kD1, 1, kAll},
    {"Level_30", "LV_30", {T(0)}, kD1, 1, kAll},
    {"Level_39", "LV_39", {T(0)}, kD1, 1, kAll},
    {"Level_333", "LV_333", {T(0)}, {{0}}, 1, kAll},
    {"Level_335", "LV_335", {T(0)}, {{0}}, 1, kAll},
    {"Level_373", "LV_373", {T(0)}, kD1, 1, kAll},
    // Touch targets.
    {"Level_290", "LV_290", {Dr(0)}, kD1, 1, kAll},
    {"Level_353", "LV_353", {Dr(0)}, kD1, 1, kAll},
    {"Level_41", "LV_41", {T(0)}, {{1}, -1.f}, 1, kAll},
    {"Level_43", "LV_43", {T(0)}, kD1, 1, kAll},
    {"Level_532", "LV_532", {T(0)}, kD1, 1, kAll},
};

class TapDrivenLevel : public testing_support::ShippedLevelTest,
                       public ::testing::WithParamInterface<TapDrivenRow> {
protected:
    /// Between two moves: past the game-wide debounce and the 0.5 s locks.
    static constexpr float kBetweenMoves = 2.1f;
    /// The longest a level may take from its last move to its completion call.
    static constexpr float kCompletionWithin = 6.f;
    /// The next-level panel shows this long after the completion's delay.
    static constexpr float kPanelAfterDelay = 0.75f;

    float ExpectedDelay(const TapDrivenRow& row) const {
        if (!row.delaySkeleton) return Evaluate(row.delay);
        const auto object = level->GetTransform()->Find(row.delaySkeleton);
        const auto skeleton = object ? object->GetSceneObject()->GetComponent<engine::Skeleton>()
                                     : engine::Ref<engine::Skeleton>();
        float seconds = row.delay.constant;
        for (const int index : row.delay.durations)
            seconds += game::SkeletonTools::Duration(skeleton, index);
        return seconds;
    }
};

TEST_P(TapDrivenLevel, ItsMovesCompleteItOnceWithItsRowsDelayAndFinalAnimation) {
    const auto& row = GetParam();
    ASSERT_TRUE(PlayNamingCueClips(row.remoteName));
    EXPECT_EQ(RegisteredName(), row.className);

    SolveWith(row.moves, kBetweenMoves, kCompletionWithin);
    if (HasFatalFailure()) return;
    ASSERT_EQ(completions, 1);
    ASSERT_EQ(delays.size(), 1u);
    EXPECT_NEAR(delays.front(), ExpectedDelay(row), 1e-4f);

    RunFor(delays.front() + kPanelAfterDelay + 0.05f);
    EXPECT_EQ(CurrentAnimation(), row.animation);
    EXPECT_EQ(CuesRequested(), Union({}, row.cues));

    // The moves made again complete nothing more.
    for (const auto& move : row.moves) Make(move);
    RunFor(kBetweenMoves);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(delays.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Rows, TapDrivenLevel, ::testing::ValuesIn(kTapDrivenLevels),
                         [](const auto& row) { return std::string(row.param.className); });

} // namespace TapDrivenLevelsTest
