// The draw-through levels on their shipped assets: solved by one stroke along the hint, with
// each level's completion delay, animations and cues.
#include "engine/object/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/sprites/SpriteRenderer.h"
#include "tests/game/levels/scripts/ShippedLevelFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testing_support::kD1;
using testing_support::LaterSwitch;
using testing_support::TableDelay;

using testing_support::Cues;
// Can stand in a row wherever a list of cue numbers can: `Level_271` asks for cue 0 at the opening
// and for this from the success on.
const Cues kAll = testing_support::kAllCues;

// Rows are filled by position, so the order of the members is part of the table's format. Trailing
// members have defaults: `{"Level_34", "LV_34", 2, kD1}` expects animation 1, no later switch and
// no cues.
struct DrawRow {
    const char* className;
    // The name a level is loaded by. It is kept beside `className` because the two usually differ,
    // and the test checks that loading `LV_34` yields `Level_34`.
    const char* remoteName;
    // The exact number of targets one stroke has to touch. One fewer or one more fails, as the
    // `DrawCount` cases show.
    int count;
    // Lengths of the listed animations plus a number of seconds: `{{1}, -2.f}` is the length of
    // animation 1 less 2 s, and `{{}, 2.f}` is a plain 2 s.
    TableDelay delay;
    /// Current once the success and its action have run.
    int animation = 1;
    // A second expected animation and when it is due, counted from the success. `Level_524` has
    // animation 0 at the success and animation 1 half a second later. When empty, only `animation`
    // is checked.
    std::optional<LaterSwitch> later{};
    /// Played from the success on (each after its own frames).
    Cues success{};
    /// Played at the opening.
    Cues opening{};
};

// GoogleTest finds this overload by argument type and uses it in failure messages, which then name
// the level instead of dumping the bytes of the row.
void PrintTo(const DrawRow& row, std::ostream* out) {
    *out << row.className;
}

// Transcribed from the level tables, not from the scripts or the manifest: the draw count,
// the completion delay, the animation after the success (and any later switch), and the cues.
const std::vector<DrawRow> kDrawLevels = {
    {"JB_5", "JB_5", 2, kD1, 1, {}, kAll},
    {"Level_34", "LV_34", 2, kD1},
    {"Level_38", "LV_38", 2, kD1},
    {"Level_138", "LV_138", 3, kD1},
    {"Level_145", "LV_145", 2, {{1}, -2.f}},
    {"Level_147", "LV_147", 2, kD1, 1, {}, kAll},
    {"Level_167", "LV_167", 4, {{0}}, 1, LaterSwitch{{{}, 0.25f}, 2}, {0, 1}},
    {"Level_177", "LV_177", 2, kD1, 1, {}, kAll},
    {"Level_179", "LV_179", 2, kD1, 1, {}, kAll},
    {"Level_195", "LV_195", 2, kD1, 1, {}, kAll},
    {"Level_198", "LV_198", 2, kD1, 1, LaterSwitch{kD1, 2}},
    {"Level_220", "LV_220", 1, kD1, 1, {}, kAll},
    {"Level_231", "LV_231", 2, kD1, 1, {}, kAll},
    {"Level_234", "LV_234", 2, {{}, 1.f}},
    {"Level_245", "LV_245", 2, kD1},
    {"Level_247", "LV_247", 2, kD1},
    {"Level_271", "LV_271", 2, {{}, 2.f}, 1, {}, kAll, {0}},
    {"Level_274", "LV_274", 2, kD1, 1, {}, kAll},
    {"Level_278", "LV_278", 2, kD1, 1, {}, kAll},
    {"Level_279", "LV_279", 2, kD1, 1, {}, {1}, {0}},
    {"Level_280", "LV_280", 2, kD1, 1, {}, kAll},
    {"Level_283", "LV_283", 2, kD1, 1, {}, kAll},
    {"Level_284", "LV_284", 3, {{}, 2.f}, 1, {}, kAll},
    {"Level_286", "LV_286", 2, kD1, 1, {}, {}, {0}},
    {"Level_287", "LV_287", 2, kD1, 1, {}, kAll},
    {"Level_291", "LV_291", 3, kD1, 1, {}, kAll},
    {"Level_295", "LV_295", 2, kD1, 1, {}, kAll},
    {"Level_297", "LV_297", 4, {{}, 2.f}, 2, {}, {2, 3}, {0, 1}},
    {"Level_331", "LV_331", 2, kD1, 1, {}, kAll},
    {"Level_332", "LV_332", 2, kD1, 1, {}, kAll},
    {"Level_336", "LV_336", 2, kD1},
    {"Level_351", "LV_351", 2, kD1, 1, {}, kAll},
    {"Level_357", "LV_357", 2, kD1, 1, {}, kAll},
    {"Level_359", "LV_359", 2, kD1, 1, {}, kAll},
    {"Level_366", "LV_366", 2, kD1},
    {"Level_379", "LV_379", 2, kD1, 1, LaterSwitch{kD1, 2}, kAll},
    {"Level_382", "LV_382", 3, kD1, 1, {}, kAll, {0}},
    {"Level_396", "LV_396", 3, kD1},
    {"Level_410", "LV_410", 2, kD1, 1, {}, {1}, {0}},
    {"Level_411", "LV_411", 2, kD1, 1, {}, kAll},
    {"Level_412", "LV_412", 2, kD1, 1, {}, kAll},
    {"Level_413", "LV_413", 2, kD1, 1, {}, kAll},
    {"Level_414", "LV_414", 2, kD1, 1, {}, kAll},
    {"Level_432", "LV_432", 2, kD1, 1, {}, kAll},
    {"Level_442", "LV_442", 1, kD1, 1, {}, kAll},
    {"Level_443", "LV_443", 2, kD1, 1, {}, kAll},
    {"Level_456", "LV_456", 2, kD1, 1, {}, kAll},
    {"Level_457", "LV_457", 2, kD1, 1, {}, kAll},
    {"Level_459", "LV_459", 1, kD1, 1, {}, kAll},
    {"Level_460", "LV_460", 1, kD1, 1, {}, kAll},
    {"Level_462", "LV_462", 2, kD1, 1, {}, kAll},
    {"Level_468", "LV_468", 3, kD1, 1, {}, {}},
    {"Level_470", "LV_470", 2, kD1, 1, {}, {}, kAll},
    {"Level_471", "LV_471", 2, kD1, 1, {}, kAll},
    {"Level_472", "LV_472", 1, kD1, 1, {}, {1}, {0}},
    {"Level_473", "LV_473", 1, kD1, 1, {}, kAll},
    {"Level_474", "LV_474", 3, kD1, 1, {}, kAll},
    {"Level_475", "LV_475", 3, kD1, 1, {}, kAll},
    {"Level_479", "LV_479", 2, kD1, 1, {}, kAll},
    {"Level_484", "LV_484", 2, kD1, 1, {}, kAll},
    {"Level_487", "LV_487", 4, kD1, 1, {}, kAll},
    {"Level_491", "LV_491", 3, kD1, 1, {}, kAll},
    {"Level_492", "LV_492", 1, kD1, 1, {}, kAll},
    {"Level_493", "LV_493", 1, kD1, 1, {}, kAll},
    {"Level_494", "LV_494", 1, kD1, 1, {}, kAll},
    {"Level_512", "LV_512", 3, kD1, 1, {}, kAll},
    {"Level_513", "LV_513", 4, kD1, 1, {}, kAll},
    {"Level_514", "LV_514", 4, kD1, 1, {}, kAll},
    {"Level_515", "LV_515", 2, kD1, 1, {}, kAll},
    {"Level_522", "LV_522", 2, kD1, 1, {}, kAll},
    {"Level_526", "LV_526", 2, kD1, 1, {}, {1, 2}, {0}},
    {"Level_529", "LV_529", 3, kD1, 1, {}, kAll},
    {"Level_534", "LV_534", 4, {{}, 1.f}, 1, {}, kAll},
    {"Level_535", "LV_535", 4, kD1, 1, {}, kAll},
    {"Level_537", "LV_537", 4, kD1, 1, {}, kAll},
    {"Level_539", "LV_539", 5, kD1, 1, {}, {1}, {0}},
    {"Level_542", "LV_542", 4, kD1, 1, {}, {2, 3}, {0, 1}},
    {"Level_550", "LV_550", 3, kD1, 1, {}, kAll},
    {"Level_551", "LV_551", 4, kD1, 1, {}, {1, 2}, {0}},
    {"Level_555", "LV_555", 2, kD1, 1, {}, {2, 3}, {0, 1}},
    {"Level_559", "LV_559", 5, {{1}, -1.f}, 1, {}, kAll},
    {"Level_562", "LV_562", 2, kD1, 1, {}, {1}, {0}},
    {"Level_563", "LV_563", 2, kD1, 1, {}, {0}},
    {"Level_569", "LV_569", 2, kD1, 1, {}, kAll},
    {"Level_572", "LV_572", 3, {{}, 2.f}, 1, {}, kAll},
    {"Level_573", "LV_573", 4, kD1, 1, {}, kAll},
    {"Level_575", "LV_575", 3, kD1, 1, {}, kAll},
    {"Level_578", "LV_578", 3, kD1, 1, {}, kAll},
    {"Level_585", "LV_585", 3, {{}, 2.f}, 1, {}, {}},
    {"Level_62", "LV_62", 3, {{}, 2.f}, 1, {}, {}},
    {"Level_65", "LV_65", 2, {{}, 2.f}, 1, {}, {1}, {0}},
    {"Level_66", "LV_66", 2, {{}, 2.f}, 1, {}, kAll},
    {"Level_72", "LV_72", 2, kD1, 1, {}, {}},
    {"Level_74", "LV_74", 2, kD1, 1, {}, {}},
    {"Level_524", "LV_524", 2, kD1, 0, LaterSwitch{{{}, 0.5f}, 1}, kAll},
};

/// A shipped draw-through level with strokes along its hint and a record of its level cues.
class DrawLevelTest : public testing_support::ShippedLevelTest {
protected:
    // The world positions of the first hint's points in their order, with z dropped. They are read
    // from the asset, so the strokes follow a hint that is moved there.
    std::vector<engine::Vector2> HintPath() const {
        std::vector<engine::Vector2> points;
        for (const auto& location : level->LevelHint->Hints.at(0)->Locations)
            points.push_back(location->Position().XY());
        return points;
    }

    // During a stroke a touched target is switched off, which makes the number of inactive targets
    // the number touched so far. Once the stroke ends the targets are on again and this falls back
    // to zero.
    int InactiveTargets() const {
        return static_cast<int>(std::count_if(
            level->PassiveTriggers.begin(), level->PassiveTriggers.end(),
            [](const auto& target) { return !target->GetSceneObject()->ActiveSelf(); }));
    }
    bool AllTargetsActive() const { return InactiveTargets() == 0; }

    /// Presses at the hint's start and follows it, the finger kept down, until `targets`
    /// targets are touched (all of the path when -1); answers the targets touched.
    int StrokeAlongHint(int targets = -1) {
        // The path is copied once before the press, so the loop works on fixed points while the
        // scene changes under the stroke.
        const auto path = HintPath();
        Press(finger_ = path.front());
        // The count is tested before each move, so the stroke stops at the point that reached it.
        // With `targets` 0, as for `LV_220` with its count of 1, there is only the press. A count
        // is never -1, so the default runs the whole path.
        for (std::size_t i = 1; i < path.size() && InactiveTargets() != targets; ++i)
            MoveTo(finger_ = path[i]);
        return InactiveTargets();
    }
    /// The finger, still down, on to a target that the stroke has not touched.
    void DetourToAnUntouchedTarget() {
        // Takes the first target that is still active, in the order of `PassiveTriggers`. It must
        // be called while the finger is down, since after a release each target would look
        // untouched.
        for (const auto& target : level->PassiveTriggers) {
            if (target->GetSceneObject()->ActiveSelf()) {
                MoveTo(finger_ = PositionOf(target));
                return;
            }
        }
        // Reaching this point means that the hint touches all targets, so a stroke with one too
        // many cannot be made on this level and the case needs another one.
        ADD_FAILURE() << "the level has no target beside the solving stroke";
    }
    /// The finger lifted where the stroke left it.
    void Lift() { Release(finger_); }
    // Press, full path and release in one call, for tests that care only about what follows the
    // success.
    void SolveByHint() {
        StrokeAlongHint();
        Lift();
    }

    bool Looping() const { return level->Skeleton_0->CurrentEntry()->Loop(); }

private:
    // Updated by the stroke helpers at each press and move, so that `Lift` releases at the
    // finger's last place and adds no movement that could touch another target.
    engine::Vector2 finger_;
};

class DrawThroughLevel : public DrawLevelTest, public ::testing::WithParamInterface<DrawRow> {};

// Goes through a level in order: opening cues, stroke, release, immediate effects, later switch,
// success cues, and finally a second stroke that must have no effect.
TEST_P(DrawThroughLevel, OneStrokeAlongItsHintCompletesItOnceOnReleaseWithItsRowsEffects) {
    const auto& row = GetParam();
    ASSERT_TRUE(PlayNamingCueClips(row.remoteName));
    EXPECT_EQ(RegisteredName(), row.className);
    RunFor(1.f);
    // Compared before the stroke, so a success cue that plays too early fails here instead of
    // being hidden in the combined list further down.
    EXPECT_EQ(CuesRequested(), Union({}, row.opening));

    EXPECT_EQ(StrokeAlongHint(), row.count) << "the hint crosses exactly the draw count";
    EXPECT_EQ(completions, 0) << "the stroke is judged on release";
    Lift();
    ASSERT_EQ(completions, 1);
    // Exactly one delay must have been recorded before the first is read, which also keeps
    // `front()` from being called on an empty list.
    ASSERT_EQ(delays.size(), 1u);
    EXPECT_NEAR(delays.front(), Evaluate(row.delay), 1e-4f);
    // Rows such as `{{1}, -2.f}` subtract from an animation's length. If that animation were
    // shorter than 2 s the delay would turn negative, and the comparison above would still agree
    // with it.
    EXPECT_GT(delays.front(), 0.f);
    EXPECT_EQ(CurrentAnimation(), row.animation);
    EXPECT_TRUE(AllTargetsActive()) << "the completing stroke ends with the targets on";

    if (row.later) {
        // A tenth of a second past the due time: for `Level_524`, with 0.5 s, the animation is
        // read after at least 0.6 s.
        RunFor(Evaluate(row.later->after) + 0.1f);
        EXPECT_EQ(CurrentAnimation(), row.later->animation);
    }
    RunFor(1.f);
    // The record is cumulative, so the opening cues belong to the expected set here as well.
    EXPECT_EQ(CuesRequested(), Union(Union({}, row.opening), row.success));

    // A further stroke along the hint completes nothing a second time.
    SolveByHint();
    // The repeated stroke touches the right number of targets again, so only the level's finished
    // state can keep the completion count at 1.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(delays.size(), 1u);
    EXPECT_TRUE(AllTargetsActive());
}

INSTANTIATE_TEST_SUITE_P(Rows, DrawThroughLevel, ::testing::ValuesIn(kDrawLevels),
                         [](const auto& row) { return std::string(row.param.className); });

/// The levels whose strokes the exact-count cases run on: one of each draw count.
struct CountCase {
    // Also used as the test's name suffix, so each level may be listed only once.
    const char* remoteName;
    int count;
};

class DrawCount : public DrawLevelTest, public ::testing::WithParamInterface<CountCase> {};

// Stops the stroke at count minus one: for `LV_297` with its count of 4, three targets are touched
// and the finger is lifted there.
TEST_P(DrawCount, AStrokeThroughOneTargetTooFewCompletesNothingAndBringsTheTargetsBack) {
    ASSERT_TRUE(PlayNamingCueClips(GetParam().remoteName));
    EXPECT_EQ(StrokeAlongHint(GetParam().count - 1), GetParam().count - 1);
    Lift();
    EXPECT_EQ(completions, 0);
    // The counter must be back at zero, or the targets of this stroke would add to those of the
    // next one.
    EXPECT_EQ(level->CounterCurrentLevel, 0);
    EXPECT_TRUE(AllTargetsActive());
}

// Shows that the count is matched exactly and not as a minimum: the stroke first touches the right
// number, then goes on to one more target before the release.
TEST_P(DrawCount, AStrokeThroughOneTargetTooManyCompletesNothingAndBringsTheTargetsBack) {
    ASSERT_TRUE(PlayNamingCueClips(GetParam().remoteName));
    StrokeAlongHint();
    DetourToAnUntouchedTarget();
    // Confirms that the detour touched exactly one extra target. Had it touched none, the stroke
    // would solve the level; had it crossed several, the case would not test the nearest wrong
    // count.
    EXPECT_EQ(InactiveTargets(), GetParam().count + 1);
    Lift();
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(level->CounterCurrentLevel, 0);
    EXPECT_TRUE(AllTargetsActive());
    EXPECT_EQ(CurrentAnimation(), 0);
}

// A failed stroke must leave nothing behind: both the counter and the targets have to be ready for
// a solving stroke that follows at once.
TEST_P(DrawCount, TargetsOfAFailedStrokeCountAgainInTheNext) {
    ASSERT_TRUE(PlayNamingCueClips(GetParam().remoteName));
    StrokeAlongHint();
    DetourToAnUntouchedTarget();
    Lift();
    ASSERT_EQ(completions, 0);
    SolveByHint();
    EXPECT_EQ(completions, 1);
}

// Stops at the first touched target, goes back to the start and then runs the whole path, so that
// target is passed more than once without lifting the finger.
TEST_P(DrawCount, PassingOverATargetAgainInTheSameStrokeCountsItOnce) {
    ASSERT_TRUE(PlayNamingCueClips(GetParam().remoteName));
    StrokeAlongHint(1);
    const auto path = HintPath();
    MoveTo(path.front()); // back over the touched target, finger down
    for (std::size_t i = 1; i < path.size(); ++i) MoveTo(path[i]);
    // Read with the finger still down, while the counter holds the targets of the running stroke.
    // Counting a repeated target would give at least one more than the row's number.
    EXPECT_EQ(level->CounterCurrentLevel, GetParam().count);
    // These moves were made directly and not through the helper, so `finger_` is out of date and
    // the release names its position itself.
    Release(path.back());
    EXPECT_EQ(completions, 1);
}

TEST_P(DrawCount, AStrokeThroughTheCountCompletesOnlyWhenTheFingerIsLifted) {
    ASSERT_TRUE(PlayNamingCueClips(GetParam().remoteName));
    StrokeAlongHint();
    // Waits with the right number touched, to show that time alone does not judge the stroke. Only
    // the lift that follows may complete the level.
    RunFor(2.f);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(delays.empty());
    Lift();
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(OnePerCount, DrawCount,
                         ::testing::Values(CountCase{"LV_220", 1}, CountCase{"LV_278", 2},
                                           CountCase{"LV_138", 3}, CountCase{"LV_297", 4},
                                           CountCase{"LV_559", 5}),
                         [](const auto& row) { return std::string(row.param.remoteName); });

// At the opening a switch from animation 0 to the idle loop is due when the intro ends. A success
// before that moment must keep its own animation when the time comes.
TEST_F(DrawLevelTest, Level297SolvedBeforeItsIntroEndsNeverFallsBackToTheIdleLoop) {
    ASSERT_TRUE(PlayNamingCueClips("LV_297"));
    // The stroke itself takes time. If the intro were short, it could end before the success and
    // the case would no longer test an early solution.
    ASSERT_GT(Duration(0), 2.f) << "the asset leaves time to solve during the intro";
    SolveByHint();
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(CurrentAnimation(), 2);
    // Running for the whole length of the intro passes the moment at which the idle loop would
    // have started, however long the stroke took.
    RunFor(Duration(0));
    EXPECT_EQ(CurrentAnimation(), 2);
    EXPECT_FALSE(Looping());
}

// The usual course, beside the early solution above: the intro plays out, animation 1 loops, and
// the success replaces it with animation 2 played once.
TEST_F(DrawLevelTest, Level297IdlesOnAnimationOneLoopingOnceItsIntroHasPlayed) {
    ASSERT_TRUE(PlayNamingCueClips("LV_297"));
    EXPECT_EQ(CurrentAnimation(), 0);
    RunFor(Duration(0) + 0.1f);
    EXPECT_EQ(CurrentAnimation(), 1);
    EXPECT_TRUE(Looping());
    SolveByHint();
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(CurrentAnimation(), 2);
    EXPECT_FALSE(Looping());
}

TEST_F(DrawLevelTest, Level167PlaysCueOneAndAnimationTwoAQuarterSecondAfterTheSuccess) {
    ASSERT_TRUE(PlayNamingCueClips("LV_167"));
    SolveByHint(); // the release returns a few frames after the success
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(CurrentAnimation(), 1);
    // Together with the run below this gives 0.25 s, plus the frames already spent in the release.
    // The first check therefore lies clearly before the switch and the second at or just after it.
    RunFor(0.15f);
    EXPECT_EQ(CurrentAnimation(), 1);
    RunFor(0.1f);
    EXPECT_EQ(CurrentAnimation(), 2);
}

TEST_F(DrawLevelTest, Level198MovesOnToAnimationTwoOnlyIfAnimationOneIsStillCurrent) {
    ASSERT_TRUE(PlayNamingCueClips("LV_198"));
    SolveByHint();
    ASSERT_EQ(CurrentAnimation(), 1);
    // Puts another animation on the skeleton while the level's timed switch is still pending, so
    // that animation 1 is no longer current when the switch falls due.
    game::SkeletonTools::Switch(level->Skeleton_0, 0, true, false);
    RunFor(Duration(1) + 0.1f);
    // Still animation 0: the pending step checks what is playing when it runs and leaves a
    // skeleton that has moved on alone.
    EXPECT_EQ(CurrentAnimation(), 0);
}

TEST_F(DrawLevelTest, Level247ShowsTheRainbowAtTheSuccess) {
    ASSERT_TRUE(PlayNamingCueClips("LV_247"));
    const auto rainbow = level->GetTransform()->Find("Art/rainbow");
    ASSERT_TRUE(rainbow);
    // Switched off by the test itself, so the later check cannot pass merely because the object is
    // active from the start.
    rainbow->GetSceneObject()->SetActive(false);
    SolveByHint();
    ASSERT_EQ(completions, 1);
    EXPECT_TRUE(rainbow->GetSceneObject()->ActiveSelf());
}

// The level counts as complete on the release, but its visible result comes later: for half a
// second there are the red line and animation 0, then animation 1 without the line.
TEST_F(DrawLevelTest, Level524ShowsTheRedLineAndAnimation0ForHalfASecondBeforeTheSuccess) {
    ASSERT_TRUE(PlayNamingCueClips("LV_524"));
    const auto redLine = level->GetTransform()->Find("Art/redLine")->GetSceneObject();
    EXPECT_FALSE(redLine->ActiveSelf());
    SolveByHint();
    ASSERT_EQ(completions, 1);
    EXPECT_TRUE(redLine->ActiveSelf());
    EXPECT_EQ(CurrentAnimation(), 0);
    // Still short of the half second, so the line, the animation and the absence of cues must all
    // hold. The next run brings the time to about 0.6 s, after the change.
    RunFor(0.4f);
    EXPECT_TRUE(redLine->ActiveSelf());
    EXPECT_TRUE(CuesRequested().empty());
    RunFor(0.2f);
    EXPECT_FALSE(redLine->ActiveSelf());
    EXPECT_EQ(CurrentAnimation(), 1);
}

TEST_F(DrawLevelTest, Level62HidesItsCoverUntilTheSuccessFadesItIn) {
    ASSERT_TRUE(PlayNamingCueClips("LV_62"));
    const auto cover = level->GetTransform()->Find("Art/Cover")->GetSceneObject();
    EXPECT_FALSE(cover->ActiveSelf());
    SolveByHint();
    ASSERT_EQ(completions, 1);
    EXPECT_TRUE(cover->ActiveSelf());
    const auto sprite = cover->GetComponent<engine::SpriteRenderer>();
    // Read right after the release, when the fade has only begun. A start below 0.5 and an end of
    // exactly 1 show that the cover really fades in.
    const float start = sprite->GetColor().a;
    RunFor(1.1f);
    EXPECT_LT(start, 0.5f);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 1.f);
}

/// A draw-to-target level: four lines, each with its own two targets on a row of its own
/// (hint i runs from beside line i's first target over both to beside its second).
class DrawToTargetLevel : public DrawLevelTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Sets both the number of strokes in the test of any order and the stroke at which the
    // completion is expected.
    static constexpr int kLines = 4;

    // Hint number and line number are the same here, so a line can be drawn from its hint alone.
    // `at` throws if a hint lacks one of the five points.
    engine::Vector2 HintPoint(int line, std::size_t point) const {
        return level->LevelHint->Hints.at(line)->Locations.at(point)->Position().XY();
    }
    /// Beside the first target, on it, between, on the second, beside it.
    enum Point : std::size_t { kBefore, kFirst, kMiddle, kSecond, kAfter };

    /// One stroke through `points`, released at the last.
    void Stroke(const std::vector<engine::Vector2>& points) {
        // Takes free points instead of a hint's path, so a test can start from the far side, stop
        // early or cross from one line to another.
        Press(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) MoveTo(points[i]);
        Release(points.back());
    }
    // Passes over both targets of the line and ends beside the second, so the finger is not
    // resting on a target when it is lifted.
    void DrawLine(int line) {
        Stroke({HintPoint(line, kBefore), HintPoint(line, kFirst), HintPoint(line, kMiddle),
                HintPoint(line, kSecond), HintPoint(line, kAfter)});
    }

    // A finished line switches off its own mechanic, which sets it apart from the targets: those
    // come back on after each stroke.
    bool Finished(int line) const { return !Mechanic(line)->GetSceneObject()->ActiveSelf(); }
    bool ResultShown(int line) const {
        return level->GetTransform()
            ->Find("Art/Result_" + std::to_string(line))
            ->GetSceneObject()
            ->ActiveSelf();
    }
};

TEST_P(DrawToTargetLevel, DrawingTheFourLinesInAnyOrderCompletesAfterTheFourth) {
    ASSERT_TRUE(PlayNamingCueClips(GetParam()));
    RunFor(1.f);
    // Deliberately not in index order, so a level that expected its lines from first to last would
    // fail on the first stroke.
    const int order[] = {3, 0, 2, 1};
    for (int k = 0; k < kLines; ++k) {
        SCOPED_TRACE(order[k]);
        EXPECT_FALSE(ResultShown(order[k]));
        DrawLine(order[k]);
        EXPECT_TRUE(Finished(order[k]));
        EXPECT_TRUE(ResultShown(order[k]));
        EXPECT_FALSE(level->LevelHint->Hints.at(order[k])->IsLive());
        // The conditional is 1 only for k = 3. After each of the first three lines the level must
        // still be open.
        EXPECT_EQ(completions, k + 1 == kLines ? 1 : 0);
    }
    ExpectOneCompletionAfter({{}, 1.f});
    EXPECT_EQ(CurrentAnimation(), 0) << "no success animation";
    RunFor(1.f);
    EXPECT_TRUE(CuesRequested().empty()) << "no level audio at completion";
}

TEST_P(DrawToTargetLevel, AStrokeOverTwoTargetsOfOneLineAndOneOfAnotherFinishesTheFirstOnly) {
    ASSERT_TRUE(PlayNamingCueClips(GetParam()));
    Stroke({HintPoint(2, kBefore), HintPoint(2, kFirst), HintPoint(2, kSecond),
            HintPoint(1, kSecond)});
    EXPECT_TRUE(Finished(2));
    EXPECT_FALSE(Finished(1));
    EXPECT_FALSE(ResultShown(1));
    EXPECT_TRUE(AllTargetsActive()) << "the stroke's targets are on again once it ends";
}

TEST_P(DrawToTargetLevel, AFinishedLineNoLongerCounts) {
    ASSERT_TRUE(PlayNamingCueClips(GetParam()));
    DrawLine(2);
    DrawLine(2);
    DrawLine(0);
    DrawLine(1);
    EXPECT_EQ(completions, 0) << "line 2 drawn twice counts once";
    DrawLine(3);
    EXPECT_EQ(completions, 1);
}

// A release on a target switches it on again under the resting pen: that is no touch of the
// next stroke.
TEST_P(DrawToTargetLevel, OnlyTargetsTouchedDuringAStrokeCount) {
    ASSERT_TRUE(PlayNamingCueClips(GetParam()));
    // Comes from the far side and is released on the second target, which leaves the pen resting
    // there when the target is switched on again.
    Stroke({HintPoint(0, kAfter), HintPoint(0, kSecond)});
    // Gives the engine some frames to report the overlap between the resting pen and the target
    // that is active again.
    RunFor(0.2f);
    // This stroke touches only the first target. If the overlap left from before were counted as
    // well, the line would have both its targets and finish wrongly.
    Stroke({HintPoint(0, kBefore), HintPoint(0, kFirst)});
    EXPECT_FALSE(Finished(0));
    // An ordinary stroke still finishes the line, so ignoring the old contact has not blocked the
    // target for later touches.
    DrawLine(0);
    EXPECT_TRUE(Finished(0));
}

INSTANTIATE_TEST_SUITE_P(Levels, DrawToTargetLevel, ::testing::Values("LV_506", "LV_507"));

} // namespace
