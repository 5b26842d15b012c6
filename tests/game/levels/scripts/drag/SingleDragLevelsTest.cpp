// Single-drag levels whose success parks, fades, re-times or later hides the item, and those
// that drag without the lift, on their shipped assets.
#include "engine/physics/BoxCollider.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/sprites/SpriteRenderer.h"
#include "game/core/audio/AudioManager.h"
#include "game/levels/mechanics/BottomSlots.h"
#include "game/levels/mechanics/MechanicExtras.h"
#include "game/levels/mechanics/MechanicPanel.h"
#include "game/levels/mechanics/drag/Drag.h"
#include "tests/game/levels/scripts/drag/DragLevelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace drag_levels_test {

// Transcribed from the level table, independently of the scripts and the manifest.
const std::vector<DragRowCase> kSingleDragLevels = {
    {"Level_40", kD1, 1},       {"Level_455", kD1, 1},   {"Level_461", kD1, 1},
    {"Level_478", kD1, 1},      {"Level_48", kD1, 1},    {"Level_50", kD1, 1},
    {"Level_530", kD1, 1},      {"Level_548", kD1, 1},   {"Level_570", kD1, 1},
    {"Level_586", kD1, 1},      {"Level_59", Sec(1), 1}, {"Level_601", kD1, 1},
    {"Level_603", kD1, 1},      {"Level_604", kD1, 1},   {"Level_616", Sec(1), 1},
    {"Level_618", Sec(1), 1},   {"Level_630", kD1, 1},   {"Level_631", kD1, 1},
    {"Level_632", kD1, 1},      {"Level_633", kD1, 1},   {"Level_634", kD1, 1},
    {"Level_635", kD1, 1},      {"Level_636", kD1, 1},   {"Level_637", kD1, 1},
    {"Level_638", kD1, 1},      {"Level_639", kD1, 1},   {"Level_640", kD1, 1},
    {"Level_67", kD1, 1},       {"Level_8", kD1, 1},     {"Level_87", kD1, 1},
    {"Level_93", kD1, 1},       {"Level_95", kD1, 1},    {"Level_98", kD1, 1},
    {"Level_99", kD1Minus2, 1},
};

// Runs the tests of the `DragLevel` suite once for each row of the table. A further level needs
// only a row, whose class name then becomes the test's suffix.
INSTANTIATE_TEST_SUITE_P(SingleDragRows, DragLevel, ::testing::ValuesIn(kSingleDragLevels),
                         [](const auto& row) { return std::string(row.param.className); });

// Shared access to the single item of these levels, to its separately moving visual and to the one
// target. The suites below add only their parameter rows.
class SingleDragLevelTest : public DragLevelTest {
protected:
    // Takes the `Drag` component from the object of the first mechanic, so it assumes that the
    // item is entry 0 of `Mechanics`.
    engine::Ref<game::Drag> Item() const {
        return level->Mechanics.at(0)->GetSceneObject()->GetComponent<game::Drag>();
    }
    // The visual has a transform of its own: it can jump to the finger on a press. Tests of where
    // the picture is must therefore read this one and not only the item's.
    engine::Ref<game::MechanicExtras> Visual() const { return Item()->MechanicExtras; }
    engine::Vector3 TargetPosition() const {
        return level->PassiveTriggers.at(0)->GetTransform()->Position();
    }
    /// The item held on its target, one frame at a time until the level completes.
    void HoldOnTargetUntilComplete() {
        // Carries the item to the hint's end without releasing it, so the completion comes from
        // the timed touch while the finger is still down.
        Drag(PositionOf(Mechanic()), HintEnd());
        // Stepping by single frames returns in the frame in which the level completes, which lets
        // callers measure times as short as 0.25 s from there. The 2 s limit ends the loop if the
        // level never completes.
        for (float passed = 0.f; completions == 0 && passed < 2.f;
             passed += engine::Engine::kDefaultFrameSeconds) {
            Frame();
        }
        ASSERT_EQ(completions, 1);
    }
};

// `inSlot` separates levels that use a slot as the item's start from levels that only show the
// row.
struct SlotCase {
    const char* className;
    int slots;
    /// The item lies in the first activated slot rather than where the asset places it.
    bool inSlot;
};

class BottomSlotRow : public SingleDragLevelTest, public ::testing::WithParamInterface<SlotCase> {};

// Checks the slot count before asking for slot 0, since a position means something only for a slot
// that is there.
TEST_P(BottomSlotRow, ShowsTheLevelsSlotsAndHoldsTheItemOnlyWhereItsRowSays) {
    ASSERT_TRUE(Play(GetParam().className));
    const auto& row = *Root().UiManager->MechanicPanel->BottomSlots;
    ASSERT_EQ(row.ActiveSlotAmount(), GetParam().slots);
    const Vector2 slot = row.GetSlotPosition(0).XY();
    // Compares two booleans, so one line covers both kinds of row: `Level_40` must have its item
    // exactly on the slot, while `Level_48` must have it anywhere else.
    EXPECT_EQ(PositionOf(Mechanic()) == slot, GetParam().inSlot);
}

// `Level_40`'s item lies in the middle slot; the two slots of `Level_48` and `Level_8` stay
// empty.
INSTANTIATE_TEST_SUITE_P(Levels, BottomSlotRow,
                         ::testing::Values(SlotCase{"Level_40", 1, true},
                                           SlotCase{"Level_48", 2, false},
                                           SlotCase{"Level_8", 2, false}),
                         [](const auto& c) { return std::string(c.param.className); });

struct SetTimeCase {
    const char* className;
    /// Where animation 1 continues, as the level's table or its asset says.
    float time;
};

// For levels whose success animation does not start at zero but goes on from a given point of
// animation 1.
class SuccessAnimationTime : public SingleDragLevelTest,
                             public ::testing::WithParamInterface<SetTimeCase> {};

TEST_P(SuccessAnimationTime, ContinuesFromTheLevelsTimeRightAfterTheSwitch) {
    ASSERT_TRUE(Play(GetParam().className));
    // Held rather than released, because the track time runs on with each frame and must be read
    // right after the switch.
    HoldOnTargetUntilComplete();
    const auto entry = level->Skeleton_0->CurrentEntry(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(CurrentAnimation(), 1);
    // The tolerance covers the few frames between the switch and this reading. For `Level_586`,
    // with 0.25 s, anything from 0.20 to 0.30 passes, while a start from zero fails.
    EXPECT_NEAR(entry->TrackTime(), GetParam().time, 0.05f);
    // The new animation must run at normal speed, whatever scale the level used before the
    // success.
    EXPECT_FLOAT_EQ(level->Skeleton_0->TimeScale(), 1.f);
}

// `Level_636` and `Level_637` take their time from the asset (0.5 s and 0.75 s).
INSTANTIATE_TEST_SUITE_P(Levels, SuccessAnimationTime,
                         ::testing::Values(SetTimeCase{"Level_586", 0.25f},
                                           SetTimeCase{"Level_634", 1.f},
                                           SetTimeCase{"Level_636", 0.5f},
                                           SetTimeCase{"Level_637", 0.75f}),
                         [](const auto& c) { return std::string(c.param.className); });

// `after` counts in seconds from the frame of completion. Zero is a case of its own: the hiding is
// still a deferred call, due one frame later.
struct LaterHideCase {
    const char* className;
    float after;
};

class ItemHiddenLater : public SingleDragLevelTest,
                        public ::testing::WithParamInterface<LaterHideCase> {};

TEST_P(ItemHiddenLater, StaysUntilItsTimedCallHidesIt) {
    ASSERT_TRUE(Play(GetParam().className));
    HoldOnTargetUntilComplete();
    EXPECT_TRUE(Item()->GetSceneObject()->ActiveSelf()) << "hidden by a timed call, not at once";
    if (GetParam().after > 0.f) {
        // Brackets the moment from both sides. For `Level_48`, with 0.25 s, the item must still be
        // there after 0.20 s and be gone after 0.30 s.
        RunFor(GetParam().after - 0.05f);
        EXPECT_TRUE(Item()->GetSceneObject()->ActiveSelf());
        RunFor(0.1f);
    } else {
        // With no delay there is no earlier moment to test, so a single frame separates the
        // visible check above from the hidden one below.
        Frame();
    }
    EXPECT_FALSE(Item()->GetSceneObject()->ActiveSelf());
}

// `Level_8`'s call has no delay: it runs on the next update.
INSTANTIATE_TEST_SUITE_P(Levels, ItemHiddenLater,
                         ::testing::Values(LaterHideCase{"Level_8", 0.f},
                                           LaterHideCase{"Level_48", 0.25f},
                                           LaterHideCase{"Level_87", 0.5f}),
                         [](const auto& c) { return std::string(c.param.className); });

// The alpha is above zero just after the success and exactly zero a quarter second later, so the
// sprite must fade over time instead of vanishing at once.
TEST_F(SingleDragLevelTest, Level48sSpriteFadesOutWithinAQuarterSecond) {
    ASSERT_TRUE(Play("Level_48"));
    FollowHint();
    ASSERT_EQ(completions, 1);
    EXPECT_GT(Visual()->itemSprite->GetColor().a, 0.f);
    RunFor(0.25f);
    EXPECT_FLOAT_EQ(Visual()->itemSprite->GetColor().a, 0.f);
}

// `settled` adds two checks for levels that also tidy up the item; the checks on position and
// visibility apply to each row.
struct ParkCase {
    const char* className;
    /// The success sets the visual back on its object and switches its collider off.
    bool settled;
};

class ParkedItem : public SingleDragLevelTest, public ::testing::WithParamInterface<ParkCase> {};

// The opposite of the levels that hide their item: here it remains in the scene, resting on the
// target.
TEST_P(ParkedItem, StaysVisibleOnTheTargetAfterTheSuccess) {
    ASSERT_TRUE(Play(GetParam().className));
    FollowHint();
    ASSERT_EQ(completions, 1);
    // Leaves time for any movement or late hiding to happen before the resting state is read.
    RunFor(0.3f);
    EXPECT_TRUE(Item()->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Item()->GetTransform()->Position(), TargetPosition());
    // Item and visual are tested separately, since an item parked on the target could still have
    // its picture left at the finger.
    EXPECT_EQ(Visual()->GetTransform()->Position(), TargetPosition());
    EXPECT_EQ(CurrentAnimation(), 1);
    if (GetParam().settled) {
        // A zero local position means that the offset of the visual from its object, such as one
        // left by dragging, has been cleared.
        EXPECT_EQ(Visual()->GetTransform()->LocalPosition(), engine::Vector3());
        EXPECT_FALSE(Visual()->itemCollider->Enabled());
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ParkedItem,
                         ::testing::Values(ParkCase{"Level_601", false},
                                           ParkCase{"Level_616", true},
                                           ParkCase{"Level_618", true}),
                         [](const auto& c) { return std::string(c.param.className); });

// Reads the object before and after, so a woman already visible in the opening scene would fail
// the test.
TEST_F(SingleDragLevelTest, Level616ShowsTheWomanOnlyAtTheSuccess) {
    ASSERT_TRUE(Play("Level_616"));
    const auto woman = Object("Art/woman");
    EXPECT_FALSE(woman->ActiveSelf());
    FollowHint();
    ASSERT_EQ(completions, 1);
    EXPECT_TRUE(woman->ActiveSelf());
}

struct LiftCase {
    const char* className;
    bool lifts;
};

// Compares levels that raise the item's picture to the finger on a press with levels that drag it
// from where it lies.
class PressedItem : public SingleDragLevelTest, public ::testing::WithParamInterface<LiftCase> {};

TEST_P(PressedItem, JumpsToTheFingerOnlyWithTheLiftAndFliesBackOffItsTarget) {
    ASSERT_TRUE(Play(GetParam().className));
    // Taken before the press, because the test is about what the press alone does, without any
    // movement of the finger.
    const auto before = Visual()->GetTransform()->Position();
    const Vector2 home = PositionOf(Mechanic());
    Press(home);
    // Again a comparison of booleans: a row with the lift needs a changed position, a row without
    // it needs exactly the old one.
    EXPECT_EQ(Visual()->GetTransform()->Position() != before, GetParam().lifts);
    // Two hundred units to the left of the start, a place meant to be off the target, so the
    // release there counts as a miss and sends the item home.
    const Vector2 aside{home.x - 200.f, home.y};
    MoveTo(aside);
    Release(aside);
    RunFor(1.5f);
    EXPECT_EQ(PositionOf(Mechanic()), home);
    EXPECT_EQ(completions, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, PressedItem,
                         ::testing::Values(LiftCase{"Level_630", true}, LiftCase{"Level_40", true},
                                           LiftCase{"Level_616", false},
                                           LiftCase{"Level_618", false}),
                         [](const auto& c) { return std::string(c.param.className); });

// Covers two ways of letting go without success: a drop beside the target, and a press released on
// the spot without any movement.
TEST_F(SingleDragLevelTest, Level604DrawsTheHeldItemAboveTheSceneAndAtOrder1AfterAnyRelease) {
    ASSERT_TRUE(Play("Level_604"));
    const auto sprite = Visual()->itemSprite;
    // If the asset already used order 1, the checks after the releases would pass even if no code
    // set the order.
    ASSERT_NE(sprite->SortingOrder(), 1) << "the asset's own order differs";
    const Vector2 home = PositionOf(Mechanic());
    Drag(home, Beside(HintEnd()));
    EXPECT_EQ(sprite->SortingOrder(), 20);
    Release(Beside(HintEnd()));
    // Read directly after the release, so the order has to change with the release itself and not
    // only once the item is back home.
    EXPECT_EQ(sprite->SortingOrder(), 1);
    Press(home);
    EXPECT_EQ(sprite->SortingOrder(), 20);
    Release(home);
    EXPECT_EQ(sprite->SortingOrder(), 1);
    EXPECT_EQ(completions, 0);
}

// A value of zero expects the loop to be off as soon as the success has been played through; a
// positive one expects it to outlive the success by that many seconds.
struct LoopCase {
    const char* className;
    /// How long the looping cue goes on into the success.
    float lastsAfterSuccess;
};

class LoopingCue : public SingleDragLevelTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopingCue, RepeatsFromTheOpeningUntilTheSuccessStopsIt) {
    ASSERT_TRUE(Play(GetParam().className));
    // One second into the level the cue must still be marked as looping, which rules out a sound
    // that is only started once at the opening.
    RunFor(1.f);
    const auto& audio = *Root().AudioManager;
    EXPECT_TRUE(audio.IsLooping);
    FollowHint();
    ASSERT_EQ(completions, 1);
    if (const float lasts = GetParam().lastsAfterSuccess; lasts > 0.f) {
        // For `Level_95`, with 2 s, the loop is still on at 1.85 s and off at 2.05 s. The margin
        // allows for frames already spent while the hint was being followed.
        RunFor(lasts - 0.15f);
        EXPECT_TRUE(audio.IsLooping);
        RunFor(0.2f);
    }
    EXPECT_FALSE(audio.IsLooping);
}

INSTANTIATE_TEST_SUITE_P(Levels, LoopingCue,
                         ::testing::Values(LoopCase{"Level_87", 0.f}, LoopCase{"Level_99", 0.f},
                                           LoopCase{"Level_95", 2.f}),
                         [](const auto& c) { return std::string(c.param.className); });

// This level has a second skeleton, which must reach animation 1 along with the main one, while
// the item remains visible on the target.
TEST_F(SingleDragLevelTest, Level99LeavesTheItemOnTheTargetAndPlaysSkeleton1sSuccess) {
    ASSERT_TRUE(Play("Level_99"));
    const auto second = Object("Art/Skeleton_1")->GetComponent<engine::Skeleton>();
    FollowHint();
    ASSERT_EQ(completions, 1);
    RunFor(0.3f);
    EXPECT_TRUE(Item()->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Visual()->GetTransform()->Position(), TargetPosition());
    EXPECT_EQ(game::SkeletonTools::GetCurrentAnimationIndex(second), 1);
    EXPECT_EQ(CurrentAnimation(), 1);
}

} // namespace drag_levels_test
