// The drag levels on their shipped assets (single-drag, touch-target, drag-away, decoy-only and
// drag-and-decoy): each is solved by following its hint and completes exactly once with its
// row's delay, and the animation its row ends on is current when the next-level panel appears.
#include "engine/physics/BoxCollider.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/sprites/SpriteRenderer.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/panels/EtcPanel.h"
#include "game/levels/assets/LevelScriptNeeds.h"
#include "game/levels/complete/NextLevelPanel.h"
#include "game/levels/hints/HintBase.h"
#include "game/levels/mechanics/MechanicExtras.h"
#include "game/levels/mechanics/MechanicTags.h"
#include "game/levels/mechanics/drag/Drag.h"
#include "tests/game/levels/scripts/drag/DragLevelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace drag_levels_test {

// Transcribed from the level tables, independently of the scripts and the manifest.
const std::vector<DragRowCase> kDragLevels = {
    // Single-drag levels.
    {"JB_12", kD1, 1},
    {"Level_11", kD1, 1},
    {"Level_15", Sec(4), 1},
    {"Level_18", kD1, 1},
    {"Level_19", kD1, 1},
    {"Level_106", kD1, 1},
    {"Level_111", kD1, 1},
    {"Level_115", kD1, 1},
    {"Level_119", kD1, 1},
    {"Level_120", kD1, 1},
    {"Level_132", kD1, 1},
    {"Level_139", kD1, 1},
    {"Level_186", kD1, 1},
    {"Level_191", kD1, 1},
    {"Level_230", Sec(1), 1},
    {"Level_232", kD1, 1},
    {"Level_241", Sec(1), 1},
    {"Level_244", Sec(1), 1},
    {"Level_249", Sec(1), 1},
    {"Level_264", kD1, 2},
    {"Level_27", kD1, 1},
    {"Level_282", Sec(1), 1},
    {"Level_29", kD1, 1},
    {"Level_313", kD1, 1, true},
    {"Level_342", kD1, 2},
    {"Level_35", kD1, 1},
    {"Level_356", kD1, 1},
    {"Level_367", kD1, 1},
    {"Level_371", kD1, 1},
    {"Level_375", {{1}, 1.f}, 2},
    {"Level_378", kD1, 1},
    {"Level_386", kD1, 1},
    {"Level_388", kD1, 1},
    // Touch-target levels: `Level_224` shows its success on another skeleton.
    {"Level_10", kD1, 1},
    {"Level_22", kD1, 1},
    {"Level_224", kD1, 0},
    // Drag-away levels.
    {"Level_158", kD1, 1},
    {"Level_169", Sec(2), 1},
    {"Level_204", kD1, 1},
    // Decoy-only levels.
    {"Level_12", {{3}}, 3, true},
    {"Level_376", Sec(2), 1},
    // Drag-and-decoy levels.
    {"JB_2", kD1Minus2, 1},
    {"JB_7", kD1, 1},
    {"JB_11", kD1, 1},
    {"JB_15", kD1Minus2, 1},
    {"JB_20", kD1, 1},
    {"JB_21", kD1, 1},
    {"Level_16", kD1, 1},
    {"Level_17", Sec(3), 1},
    {"Level_102", kD1, 1},
    {"Level_103", kD1, 1},
    {"Level_109", kD1, 1},
    {"Level_110", kD1, 1},
    {"Level_117", kD1, 1},
    {"Level_118", kD1, 1},
    {"Level_121", kD1, 1},
    {"Level_122", kD1, 1},
    {"Level_124", kD1, 1},
    {"Level_140", kD1, 1},
    {"Level_142", kD1, 1},
    {"Level_146", kD1, 1},
    {"Level_148", kD1, 1},
    {"Level_149", kD1, 1},
    {"Level_156", kD1, 1},
    {"Level_159", kD1, 1},
    {"Level_162", kD1, 1},
    {"Level_165", Sec(2), 1},
    {"Level_171", kD1, 1},
    {"Level_172", kD1, 1},
    {"Level_173", Sec(2.5f), 1},
    {"Level_174", kD1, 1},
    {"Level_187", Sec(2), 2},
    {"Level_189", kD1, 1},
    {"Level_196", kD1, 1},
    {"Level_202", Sec(2), 1},
    {"Level_216", {{1, 2}}, 3},
    {"Level_223", kD1, 1},
    {"Level_235", kD1, 2},
    {"Level_240", kD1, 1},
    {"Level_26", Sec(3), 1},
    {"Level_262", kD1, 1},
    {"Level_263", Sec(2), 1},
    {"Level_281", kD1, 1},
    {"Level_288", kD1, 1},
    {"Level_292", Sec(2), 1},
    {"Level_294", kD1, 1},
    {"Level_296", kD1, 1},
    {"Level_317", kD1, 1},
    {"Level_319", kD1, 1},
    {"Level_327", kD1, 1},
    {"Level_345", kD1, 1},
    {"Level_346", kD1, 1},
    {"Level_355", kD1, 2},
    {"Level_369", kD1, 1},
    {"Level_37", {{1, 2}}, 2},
    {"Level_370", kD1, 1},
    {"Level_372", kD1, 1},
    {"Level_383", kD1, 1},
    {"Level_387", kD1, 1},
};

// `Play` here is the fixture's overload, which turns a row's "Level_12" into "LV_12" before
// loading it; the check on `RegisteredName` then confirms that the loaded script carries the class
// name the row was written for.
TEST_P(DragLevel, FollowingItsHintCompletesItOnceWithItsRowsDelayAndEndsOnItsAnimation) {
    const auto& row = GetParam();
    ASSERT_TRUE(Play(row.className));
    EXPECT_EQ(RegisteredName(), row.className);
    // Rows marked `afterIntro` wait for the whole of animation 0 plus a tenth of a second, so that
    // the hint is not followed while the item is still out of reach. Other rows start at once.
    if (row.afterIntro) RunFor(Duration(0) + 0.1f);
    EXPECT_EQ(completions, 0);

    FollowHint();
    ExpectOneCompletionAfter(row.delay);
    // A failed ASSERT inside a helper returns from that helper alone, so the test has to look for
    // it here. Otherwise a level that never completed would go on to produce misleading failures
    // below.
    if (HasFatalFailure()) return;

    // Doing it again, and a pending one-second timer, complete nothing more.
    FollowHint();
    // 1.2 s is longer than the one-second hold that completes an item, so a timer left running by
    // the first solution would fire within this wait and raise the count to 2.
    RunFor(1.2f);
    EXPECT_EQ(completions, 1);
    // The limit follows the row: `Sec(4)` allows 4 + 2 = 6 s from this point. The animation is
    // read as soon as the panel is seen, because a level may switch animation between its success
    // and the panel, as `Level_216` does with its delay over animations 1 and 2 and its end on 3.
    ASSERT_TRUE(RunUntilPanel(Evaluate(row.delay) + 2.f));
    EXPECT_EQ(CurrentAnimation(), row.finalAnimation);
}

// The class name becomes the test's suffix, so it must be unique within the table and consist of
// letters, digits and underscores; gtest rejects duplicate or otherwise malformed names.
INSTANTIATE_TEST_SUITE_P(Rows, DragLevel, ::testing::ValuesIn(kDragLevels),
                         [](const auto& row) { return std::string(row.param.className); });

struct SignCase {
    const char* className;
    /// The level's own `Cover` is the sign rather than the HUD's cross.
    bool cover;
};

class DecoySign : public DragLevelTest, public ::testing::WithParamInterface<SignCase> {
protected:
    // A level uses one sign or the other, so the case's flag decides whether the level's own
    // object or the HUD is asked. Reading the wrong one would make the "not shown" checks pass
    // without testing anything.
    bool SignShown() { return GetParam().cover ? Object("Art/Cover")->ActiveSelf() : CrossShown(); }
};

// One finger stays down through touch, leave and touch again, since `Drag` presses and moves but
// does not release. This shows that the sign follows contact with the target, not the press or the
// release.
TEST_P(DecoySign, ShowsWhileTheDecoyTouchesATargetAndGoesWhenItLeaves) {
    ASSERT_TRUE(Play(GetParam().className));
    const auto decoy = Decoy();
    ASSERT_TRUE(decoy);
    // Taken before the drag, because the decoy's return is later compared with this exact
    // position.
    const Vector2 home = decoy->GetTransform()->Position().XY();
    EXPECT_FALSE(SignShown());

    Drag(home, HintEnd());
    EXPECT_TRUE(SignShown());
    // `Beside` moves the finger 450 units to the right at the same height, so from a hint end at
    // (100, 50) it goes to (550, 50), which takes the decoy clear of the target.
    MoveTo(Beside(HintEnd()));
    EXPECT_FALSE(SignShown());
    MoveTo(HintEnd());
    EXPECT_TRUE(SignShown()) << "a decoy can be tried again";

    // Released on the target, it flies home and the sign goes as it leaves.
    Release(HintEnd());
    RunFor(0.1f);
    EXPECT_FALSE(SignShown());
    EXPECT_EQ(decoy->GetTransform()->Position().XY(), home);
    // A right item completes after one second on its target. Waiting 1.5 s shows that the decoy's
    // two touches started no such timer.
    RunFor(1.5f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(CurrentAnimation(), 0);
    // The target must still be active, or the right item could no longer solve the level after a
    // wrong try.
    EXPECT_TRUE(level->PassiveTriggers.at(0)->GetSceneObject()->ActiveSelf());
}

// One level for each kind of sign: `Level_103` uses the HUD's cross and `Level_102` its own cover.
INSTANTIATE_TEST_SUITE_P(Levels, DecoySign,
                         ::testing::Values(SignCase{"Level_103", false},
                                           SignCase{"Level_102", true}),
                         [](const auto& c) { return std::string(c.param.className); });

// Covers the case where contact with one target ends while contact with another goes on. The
// shipped level has no such overlap at hand, so the test builds one at run time.
TEST_F(DragLevelTest, ADecoyOnTwoTargetsHidesTheCrossOnLeavingEither) {
    ASSERT_TRUE(Play("Level_103"));
    // A second target overlapping the right half of the first.
    const auto first = level->PassiveTriggers.at(0)->GetTransform();
    auto second = engine::SceneObject::Create("PassiveTrigger_1", first->Parent());
    second->SetTag(std::string(game::kPassiveTriggerTag));
    // The copy has the first target's size and sits 150 units to its right, so the two boxes share
    // a strip between their centres.
    second->GetTransform()->SetPosition(first->Position() + engine::Vector3{150.f, 0.f, 0.f});
    second->AddComponent<engine::BoxCollider>(engine::BoxCollider::Definition{
        .size = first->GetSceneObject()->GetComponent<engine::BoxCollider>()->Size(),
        .isTrigger = true});
    Frame();

    // Measured from the first target, the finger at +75 is midway between the centres at 0 and
    // 150, inside both boxes. At -30 it is still near the first centre but 180 from the second,
    // which is outside that box.
    const Vector2 onBoth{HintEnd().x + 75.f, HintEnd().y};
    const Vector2 onFirstOnly{HintEnd().x - 30.f, HintEnd().y};
    const auto decoy = Decoy()->GetComponent<game::Drag>();
    Drag(decoy->GetTransform()->Position().XY(), onBoth);
    // The mechanic remembers a single touched target, and here it must be the second. Without this
    // precondition, moving left would not count as leaving the remembered target and the next
    // check would prove nothing.
    ASSERT_EQ(decoy->MechanicExtras->PassiveTrigger.Get(),
              second->GetComponent<engine::BoxCollider>().Get())
        << "the decoy reached the second target";
    EXPECT_TRUE(CrossShown());
    MoveTo(onFirstOnly);
    // The decoy is still on the first target at this point, yet the cross goes: the sign is not
    // kept up by a count of the targets being touched.
    EXPECT_FALSE(CrossShown()) << "leaving the second target hides it";
    Release(onFirstOnly);
    EXPECT_EQ(completions, 0);
}

TEST_F(DragLevelTest, Level17sTwoDecoysShowAndHideTheOneCover) {
    ASSERT_TRUE(Play("Level_17"));
    const auto cover = Object("Art/Cover");
    // Both decoys drive the same cover object, so the first must leave it hidden for the second
    // pass to start from a known state. The trace adds the decoy's number to a failure message.
    for (const int number : {1, 2}) {
        SCOPED_TRACE(number);
        const Vector2 home = Decoy(number)->GetTransform()->Position().XY();
        Drag(home, HintEnd());
        EXPECT_TRUE(cover->ActiveSelf());
        MoveTo(Beside(HintEnd()));
        EXPECT_FALSE(cover->ActiveSelf());
        // Letting go off the target ends this decoy's drag before the next one is pressed.
        Release(Beside(HintEnd()));
    }
    EXPECT_EQ(completions, 0);
}

struct DecoyAtSuccess {
    const char* className;
    bool hidden;
};

class DecoyAfterTheSuccess : public DragLevelTest,
                             public ::testing::WithParamInterface<DecoyAtSuccess> {};

// The completion switches every mechanic off; whether the decoy is hidden is the row's.
TEST_P(DecoyAfterTheSuccess, IsHiddenOnlyWhereItsRowSays) {
    const auto& c = GetParam();
    ASSERT_TRUE(Play(c.className));
    const auto decoy = Decoy();
    // The decoy was looked up before the success, so the same object can be inspected even where
    // the completion hides it.
    FollowHint();
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(decoy->ActiveSelf(), !c.hidden);
    // The decoy never moved, so this flag comes from the level's completion and not from the
    // decoy's own drag. It is expected on hidden and visible decoys alike.
    EXPECT_TRUE(decoy->GetComponent<game::Drag>()->IsMechanicComplete);
}

INSTANTIATE_TEST_SUITE_P(Levels, DecoyAfterTheSuccess,
                         ::testing::Values(DecoyAtSuccess{"Level_103", false},
                                           DecoyAtSuccess{"Level_187", true},
                                           DecoyAtSuccess{"Level_296", true}),
                         [](const auto& c) { return std::string(c.param.className); });

struct RightItemCase {
    const char* className;
    /// Played once the intro has played.
    bool afterIntro;
    /// Current while the level waits, and after the success.
    int waiting;
    int success;
};

class RightItem : public DragLevelTest, public ::testing::WithParamInterface<RightItemCase> {
protected:
    // Each test below starts with the level loaded and ready to be played. A fatal failure here
    // makes gtest skip the test body, so the bodies can use the level without checking it again.
    void SetUp() override {
        DragLevelTest::SetUp();
        ASSERT_TRUE(Play(GetParam().className));
        if (GetParam().afterIntro) RunFor(Duration(0) + 0.1f);
    }
};

// The finger ends 450 units off the target, and the 1.5 s wait covers both the item's return and
// any one-second timer. `Level_12` must be back on animation 1 afterwards, the other cases on 0.
TEST_P(RightItem, ReleasedOffItsTargetGoesBackAndRunsNoStep) {
    const auto item = Mechanic();
    const Vector2 home = PositionOf(item);
    Drag(home, Beside(HintEnd()));
    Release(Beside(HintEnd()));
    RunFor(1.5f);
    EXPECT_EQ(PositionOf(item), home);
    EXPECT_TRUE(item->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(CurrentAnimation(), GetParam().waiting);
    EXPECT_FALSE(CrossShown());
}

TEST_P(RightItem, ReleasedOverItsTargetItCompletesAtOnce) {
    Drag(PositionOf(Mechanic()), HintEnd());
    EXPECT_EQ(completions, 0);
    // No time is run between the release and the checks, so the completion, the animation switch
    // and the hiding of the item must all happen within the release itself.
    Release(HintEnd());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(CurrentAnimation(), GetParam().success);
    EXPECT_FALSE(Mechanic()->GetSceneObject()->ActiveSelf()) << "the callback hid the item";
}

// The same success as on release, reached by time alone. The checks at 0.8 s and at 0.8 + 0.4 =
// 1.2 s bracket the one-second mark with room for the size of the time steps.
TEST_P(RightItem, HeldOnItsTargetItCompletesOneSecondAfterTheTouch) {
    Drag(PositionOf(Mechanic()), HintEnd());
    RunFor(0.8f);
    EXPECT_EQ(completions, 0);
    RunFor(0.4f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(CurrentAnimation(), GetParam().success);
    // Letting go after the timer has fired is the second way to complete, so the count must stay
    // at 1 through the release and a further 1.2 s.
    Release(HintEnd());
    RunFor(1.2f);
    EXPECT_EQ(completions, 1);
}

TEST_P(RightItem, MovedOffItsTargetWithinTheSecondItCompletesNothing) {
    Drag(PositionOf(Mechanic()), HintEnd());
    // Leaving has to cancel the timer started by the touch. The finger stays down during the wait,
    // so no release handler can be what stops the completion.
    MoveTo(Beside(HintEnd()));
    RunFor(1.5f);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(Mechanic()->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(level->PassiveTriggers.at(0)->GetSceneObject()->ActiveSelf());
}

// A single-drag level in no slot, one in the slot row, a drag-and-decoy level and `Level_12`,
// whose release handler returns the item before its guarded step runs.
INSTANTIATE_TEST_SUITE_P(Levels, RightItem,
                         ::testing::Values(RightItemCase{"Level_106", false, 0, 1},
                                           RightItemCase{"JB_12", false, 0, 1},
                                           RightItemCase{"Level_103", false, 0, 1},
                                           RightItemCase{"Level_12", true, 1, 3}),
                         [](const auto& c) { return std::string(c.param.className); });

// The item is let go 200 units to the left of its start, so it never meets the target, and the
// release must bring it back exactly to where it was.
TEST_F(DragLevelTest, ATouchTargetItemReleasedWithoutTouchingItsTargetChangesNothing) {
    ASSERT_TRUE(Play("Level_22"));
    const Vector2 home = PositionOf(Mechanic());
    const Vector2 away{home.x - 200.f, home.y}; // the target is up and to the right
    Drag(home, away);
    Release(away);
    RunFor(1.5f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(PositionOf(Mechanic()), home);
    EXPECT_EQ(CurrentAnimation(), 0);
}

TEST_F(DragLevelTest, ATouchTargetItemCompletesTheMomentItTouches) {
    ASSERT_TRUE(Play("Level_22"));
    // Neither a release nor a wait follows the drag: unlike the items above, this kind needs no
    // second on the target.
    Drag(PositionOf(Mechanic()), HintEnd());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(CurrentAnimation(), 1);
}

TEST_F(DragLevelTest, Level224ShowsItsSuccessOnFinalAnimAndHidesSkeleton0) {
    ASSERT_TRUE(Play("Level_224"));
    const auto finalAnim = Object("Art/finalAnim");
    // The success skeleton has to start hidden, or finding it active later would say nothing about
    // the completion.
    ASSERT_FALSE(finalAnim->ActiveSelf());
    FollowHint();
    ASSERT_EQ(completions, 1);
    EXPECT_TRUE(finalAnim->ActiveSelf());
    EXPECT_FALSE(level->Skeleton_0->GetSceneObject()->ActiveSelf());
    // The index is read from the success skeleton itself. `CurrentAnimation()` stays at 0 for this
    // level, which is why its row in the table ends on 0.
    EXPECT_EQ(
        game::SkeletonTools::GetCurrentAnimationIndex(finalAnim->GetComponent<engine::Skeleton>()),
        1);
    // Here the renderer is switched off, so the check looks at the component and not at whether
    // the object is active.
    EXPECT_FALSE(Object("Art/manSprite")->GetComponent<engine::SpriteRenderer>()->Enabled());
}

// Drag-away reverses the usual rule: the item starts on its target, and leaving the target is the
// success. A press and release in place must therefore not count, even after 1.5 s.
TEST_F(DragLevelTest, ADragAwayItemReleasedStillOnItsTargetDoesNothingAndLeavingItCompletes) {
    ASSERT_TRUE(Play("Level_158"));
    const Vector2 home = PositionOf(Mechanic());
    Press(home);
    Release(home);
    RunFor(1.5f);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(Object("Art/babyArm")->ActiveSelf());

    FollowHint();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Object("Art/babyArm")->ActiveSelf());
    EXPECT_EQ(CurrentAnimation(), 1);
}

// The level's animations run in order: 0 is the opening, 1 waiting, 2 holding the item and 3 the
// success. Letting go off the target steps back from 2 to 1.
TEST_F(DragLevelTest, Level12PlaysAnimation2WhileHeldAnd1WhenLetGoOffItsTarget) {
    ASSERT_TRUE(Play("Level_12"));
    RunFor(Duration(0) + 0.1f);
    const Vector2 home = PositionOf(Mechanic());
    Drag(home, Beside(HintEnd()));
    EXPECT_EQ(CurrentAnimation(), 2);
    Release(Beside(HintEnd()));
    // Checked straight after the release with no time run, so the animation and the item's
    // position must both be restored by the release handler.
    EXPECT_EQ(CurrentAnimation(), 1);
    EXPECT_EQ(PositionOf(Mechanic()), home);
    RunFor(1.5f);
    EXPECT_EQ(completions, 0);
}

TEST_F(DragLevelTest, Level376ShowsTheMirrorOnAnyTargetAndCompletesOnlyOnPassiveTrigger0) {
    ASSERT_TRUE(Play("Level_376"));
    const auto mirror = Object("Art/mirror");
    const auto other = level->PassiveTriggers.at(1)->GetTransform()->Position().XY();
    // The finger a lift below the other target puts the item's part on it.
    const Vector2 onOther{other.x, other.y - 230.f};
    Drag(PositionOf(Mechanic()), onOther);
    EXPECT_TRUE(mirror->GetTransform()->GetChild(0)->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(mirror->GetTransform()->GetChild(1)->GetSceneObject()->ActiveSelf());
    // Releasing on the wrong target must take the mirror's picture away again and leave the level
    // open for the second try below.
    Release(onOther);
    RunFor(0.1f);
    EXPECT_FALSE(mirror->GetTransform()->GetChild(0)->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(completions, 0);

    Drag(PositionOf(Mechanic()), HintEnd());
    EXPECT_EQ(completions, 1) << "without a release";
    EXPECT_EQ(CurrentAnimation(), 1);
}

// The pin in the picture and the dragged sprite stand for each other: while one is shown the other
// is hidden, and a failed drag swaps them back.
TEST_F(DragLevelTest, Level375ShowsItsItemOnlyWhileHeldAndKeepsTheHairPinHiddenAfterTheSuccess) {
    ASSERT_TRUE(Play("Level_375"));
    const auto hairPin = Object("Art/hairPin");
    const auto sprite = level->Mechanics.at(0)->MechanicExtras->itemSprite;
    EXPECT_FALSE(sprite->Enabled());
    const Vector2 home = PositionOf(Mechanic());
    Drag(home, Beside(HintEnd()));
    EXPECT_FALSE(hairPin->ActiveSelf());
    EXPECT_TRUE(sprite->Enabled());
    Release(Beside(HintEnd()));
    EXPECT_TRUE(hairPin->ActiveSelf());
    EXPECT_FALSE(sprite->Enabled());

    FollowHint();
    ASSERT_EQ(completions, 1);
    // Half a second is run so that a late step of the item's return, which shows the pin after a
    // failed drag, would be caught if it also ran after the success.
    RunFor(0.5f);
    EXPECT_FALSE(hairPin->ActiveSelf());
}

TEST_F(DragLevelTest, Level313sItemCannotBeGrabbedBeforeItsOpeningHasPlayed) {
    ASSERT_TRUE(Play("Level_313"));
    EXPECT_FALSE(Mechanic()->GetSceneObject()->ActiveSelf());
    // The full solving move is made while the item is inactive and must have no effect. The same
    // move after the opening completes the level, so the hint itself is known to be right.
    FollowHint();
    EXPECT_EQ(completions, 0);
    RunFor(Duration(0));
    EXPECT_TRUE(Mechanic()->GetSceneObject()->ActiveSelf());
    FollowHint();
    EXPECT_EQ(completions, 1);
}

TEST_F(DragLevelTest, Level346FreezesItsSkeleton4SecondsAfterTheSuccess) {
    ASSERT_TRUE(Play("Level_346"));
    FollowHint();
    ASSERT_EQ(completions, 1);
    // The two waits bracket the freeze: at 4.0 s the skeleton still runs at scale 1, and at 4.1 s
    // it must be stopped at 0.
    RunFor(4.f);
    EXPECT_FLOAT_EQ(level->Skeleton_0->TimeScale(), 1.f);
    RunFor(0.1f);
    EXPECT_FLOAT_EQ(level->Skeleton_0->TimeScale(), 0.f);
}

TEST_F(DragLevelTest, Level173PairsItsSecondHintWithTheDecoy) {
    ASSERT_TRUE(Play("Level_173"));
    ASSERT_EQ(level->Mechanics.size(), 2u);
    EXPECT_EQ(level->Mechanics.at(1)->GetSceneObject(), Decoy());
    // A hint refers to its mechanic, and here the second one must refer to the decoy's entry in
    // `Mechanics`. The size check comes first because index 1 is read next.
    EXPECT_EQ(level->LevelHint->Hints.at(1)->mechanicBase, level->Mechanics.at(1));
}

struct DeclaredNeeds {
    const char* className;
    std::vector<int> animationIndices;
    std::vector<int> cueIndices;
};

// Every animation the level switches to or times and every cue it plays, from the level tables.
TEST(DragLevelNeeds, DeclareTheAnimationsAndCuesTheirRowsName) {
    const DeclaredNeeds rows[] = {
        {"Level_11", {0, 1}, {}},
        {"Level_115", {0, 1}, {0}},
        {"JB_20", {0, 1}, {0, 1, 2, 3, 4, 5}},
        {"Level_264", {0, 1, 2}, {}},
        {"Level_235", {0, 1, 2}, {}},
        {"Level_37", {0, 1, 2}, {}},
        {"Level_12", {0, 1, 2, 3}, {}},
        {"Level_216", {0, 1, 2, 3}, {0, 1}},
        {"Level_375", {0, 1, 2}, {0, 1, 2, 3, 4}},
        {"Level_187", {0, 1, 2}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.className);
        const auto* needs = game::LevelScriptRegistry::Find(row.className);
        // Has to be fatal, since the pointer is dereferenced just below. It ends the whole test,
        // so later rows are not checked once one class is not registered.
        ASSERT_NE(needs, nullptr);
        // Whole vectors are compared, so order and repeats count as well: {1, 0} would not match
        // {0, 1}.
        EXPECT_EQ(needs->animationIndices, row.animationIndices);
        EXPECT_EQ(needs->cueIndices, row.cueIndices);
    }
    // The decoy counts as a mechanic in the declared needs too, which matches the two entries
    // found in the loaded level.
    EXPECT_EQ(game::LevelScriptRegistry::Find("Level_173")->mechanicCount, 2);
}

} // namespace drag_levels_test
