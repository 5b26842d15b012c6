/*
 * Draws strokes over a row of targets and checks how a pen counts what it touches and what happens
 * on release. The release compares the count with the required one: only an exact match runs the
 * completion, and the count starts again from zero either way. The default and custom modes use a
 * counter kept by the level and shared by its draw mechanics, whereas target mode keeps its own
 * count and accepts only listed targets. The other tests follow the visible line, which gains
 * points as the finger moves and is emptied on release or when it is full.
 */
#include "game/levels/mechanics/DrawUtility.h"

#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/sprites/LineRenderer.h"
#include "engine/sprites/SpriteRenderer.h"
#include "game/levels/mechanics/MechanicExtras.h"
#include "game/levels/mechanics/MechanicTags.h"
#include "tests/support/DrawEraseTapFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

/// Four targets in a row on y = 0 at x = -300, -100, 100 and 300, and a draw mechanic whose pen
/// waits far below them. Pen and targets overlap while the pen is within 30 units of a target.
class DrawMechanic : public testing_support::MechanicLevelTest {
protected:
    // Far more than twice the 30 units at which pen and target overlap, so the pen never touches
    // two targets at once.
    static constexpr float kSpacing = 200.f;
    static constexpr float kFirstX = -300.f;

    void SetUp() override {
        MechanicLevelTest::SetUp();
        // Must be in place before a test initializes the mechanic, since that is when the mechanic
        // takes over the camera.
        Root().LevelManager->drawCamera = engine::Camera::Main();
        for (int i = 0; i < 4; ++i)
            colliders.push_back(AddTarget("Target_" + std::to_string(i), {TargetX(i), 0}));
        draw = AddDraw("Draw_0");
        StartLevel();
    }

    /// A draw mechanic under the mechanics container with its pen (child 0) and line.
    Ref<game::DrawUtility> AddDraw(const std::string& name) {
        // The object stays inactive until the pen, the line and the extras are in place, so the
        // mechanic finds them all when it is switched on at the end. The pen is created before the
        // line to become child 0.
        auto object = MakeInactive(name, mechanics);
        auto pen = SceneObject::Create("Pen", object->GetTransform());
        pen->SetTag(std::string(game::kActiveMechanicTag));
        pen->GetTransform()->SetPosition({0, -600, 0});
        auto extras = pen->AddComponent<game::MechanicExtras>();
        extras->itemCollider = pen->AddComponent<engine::BoxCollider>(
            engine::BoxCollider::Definition{.size = {20, 20}, .isTrigger = true});
        extras->itemSprite = pen->AddComponent<engine::SpriteRenderer>();
        SceneObject::Create("Line", object->GetTransform())->AddComponent<engine::LineRenderer>();
        auto mechanic = object->AddComponent<game::DrawUtility>();
        mechanic->MechanicExtras = extras;
        object->SetActive(true);
        return mechanic;
    }

    static float TargetX(int index) { return kFirstX + kSpacing * static_cast<float>(index); }

    /// One stroke along y = 0 over `count` targets from `first` on, in steps of 50 units.
    void StrokeOver(int first, int count) {
        std::vector<Vector2> points;
        // Starts 100 before the first target and ends 50 after the last, which leaves the
        // neighbours untouched. `StrokeOver(0, 3)` runs from x = -400 to 150 and passes exactly
        // over -300, -100 and 100; `StrokeOver(1, 2)` starts at -200, still 100 away from target
        // 0.
        for (float x = TargetX(first) - 100; x <= TargetX(first + count - 1) + 50; x += 50)
            points.push_back({x, 0});
        Stroke(points);
    }

    bool AllTargetsActive() const {
        for (const auto& collider : colliders)
            if (!collider->GetSceneObject()->ActiveSelf()) return false;
        return true;
    }

    Ref<engine::LineRenderer> Line() const { return draw->_line; }

    std::vector<Ref<engine::BoxCollider>> colliders;
    Ref<game::DrawUtility> draw;
    int actions = 0;
};

TEST_F(DrawMechanic, TakesTheLineAmongItsChildrenAndTheDrawCameraAtInitialisation) {
    // Checked before any initializer has been called: the line is found when the mechanic is
    // switched on, the camera only during initialization.
    ASSERT_TRUE(Line());
    EXPECT_EQ(Line()->GetSceneObject()->Name(), "Line");
    draw->InitializeForDefault(RootRef(), 3, nullptr, 1.f);
    EXPECT_TRUE(draw->_lineCamera == engine::Camera::Main());
}

struct StrokeRow {
    // Becomes part of the test's name, so it must be unique and contain only letters, digits or
    // underscores.
    const char* name;
    /// (first target, number of targets) of each stroke, in order.
    std::vector<std::pair<int, int>> strokes;
    // The expected total after all strokes of the row; the level action must have run equally
    // often.
    int completions;
};

// GoogleTest finds this by its name and argument type, and prints the row's name in a failure
// instead of its raw bytes.
void PrintTo(const StrokeRow& row, std::ostream* out) {
    *out << row.name;
}

class DefaultDrawStrokes : public DrawMechanic, public testing::WithParamInterface<StrokeRow> {};

TEST_P(DefaultDrawStrokes, CompleteOnlyOnOneStrokeThroughExactlyTheCount) {
    draw->InitializeForDefault(
        RootRef(), 3, [this] { ++actions; }, 2.5f);
    // Each stroke ends with a release, so touches from separate strokes do not add up.
    for (auto [first, count] : GetParam().strokes) StrokeOver(first, count);
    EXPECT_EQ(completions, GetParam().completions);
    EXPECT_EQ(actions, GetParam().completions);
    EXPECT_EQ(level->CounterCurrentLevel, 0) << "every release resets the count";
    EXPECT_TRUE(AllTargetsActive()) << "every release switches the targets on again";
    EXPECT_FALSE(draw->MechanicExtras->itemCollider->Enabled()) << "the pen rests off";
}

// The required count is 3. Strokes of 2 and 1 touch three targets in all, but each release sees
// too few. Four targets in one stroke fail as well, because the count must be equal and not merely
// reached.
INSTANTIATE_TEST_SUITE_P(
    CountThree, DefaultDrawStrokes,
    testing::Values(StrokeRow{"ThreeTargetsInOneStroke", {{0, 3}}, 1},
                    StrokeRow{"TwoThenOneInAnotherStroke", {{0, 2}, {2, 1}}, 0},
                    StrokeRow{"FourTargetsInOneStroke", {{0, 4}}, 0},
                    StrokeRow{"OneThenTwo", {{0, 1}, {1, 2}}, 0}),
    [](const testing::TestParamInfo<StrokeRow>& row) { return std::string(row.param.name); });

TEST_F(DrawMechanic, DefaultCompletionPlaysTheSuccessAnimationAndHidesTheLine) {
    draw->InitializeForDefault(
        RootRef(), 3, [this] { ++actions; }, 2.5f);
    // The stroke is written out step by step so that the state can be checked before the release,
    // which sets the counter back to 0 and switches the touched targets on again.
    Press({TargetX(0) - 100, 0});
    EXPECT_TRUE(draw->MechanicExtras->itemCollider->Enabled()) << "pressing arms the pen";
    for (float x = TargetX(0) - 50; x <= TargetX(2) + 50; x += 50) MoveTo({x, 0});
    EXPECT_EQ(level->CounterCurrentLevel, 3);
    EXPECT_FALSE(colliders[0]->GetSceneObject()->ActiveSelf()) << "a touched target is off";
    EXPECT_TRUE(colliders[3]->GetSceneObject()->ActiveSelf());
    Release({TargetX(2) + 50, 0});

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(delays, std::vector<float>{2.5f});
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(CurrentAnimation(), 1);
    EXPECT_FALSE(Line()->Enabled());
    EXPECT_TRUE(level->IsLevelComplete());

    // The pen keeps working, but a complete level does not complete again.
    StrokeOver(0, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(actions, 1);
}

TEST_F(DrawMechanic, CustomCompleteRunsOnlyTheLevelsAction) {
    draw->InitializeCustomComplete(RootRef(), 2, [this] { ++actions; });
    // Covers targets 1 and 2, exactly the required two. The level's action is the whole result: no
    // completion is reported, no animation plays and the line stays visible.
    StrokeOver(1, 2);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(CurrentAnimation(), 0);
    EXPECT_TRUE(Line()->Enabled());
    StrokeOver(1, 2);
    EXPECT_EQ(actions, 2) << "nothing latches: every exact stroke runs the action";
}

TEST_F(DrawMechanic, TwoDrawMechanicsShareTheLevelsCounterAndTheLastOneSetsIt) {
    auto second = AddDraw("Draw_1");
    // The second pen follows the finger 300 units higher, over no target.
    second->MechanicExtras->offSet = game::V2(0.f, 300.f);
    int firstActions = 0;
    // The order of these two calls decides the outcome. Both write the required count to the same
    // place in the level, so the 3 set by the second call replaces the 2.
    draw->InitializeCustomComplete(RootRef(), 2, [&] { ++firstActions; });
    second->InitializeCustomComplete(RootRef(), 3, [this] { ++actions; });
    // Would satisfy the first mechanic's own count of 2. The sum is compared with 0 to show that
    // neither action ran.
    StrokeOver(0, 2);
    EXPECT_EQ(firstActions + actions, 0) << "the count of the last initialised one holds";
    StrokeOver(0, 3);
    EXPECT_EQ(firstActions, 0);
    EXPECT_EQ(actions, 1) << "the first pen's touches count toward the second's target";
}

TEST_F(DrawMechanic, TargetModeCountsOnlyListedTargetsByItself) {
    draw->InitializeForTargetTrigger(RootRef(), {colliders[0], colliders[1], colliders[2]}, 2,
                                     [this] { ++actions; });
    // The three target-mode lines are plain debug lines (`DebugLine.Log`): ", " ends each.
    EXPECT_EQ(Log().Count("Draw_0 initialized Target_0, "), 1);

    StrokeOver(2, 2); // Target_2 counts, Target_3 is not listed.
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(Log().Count("DoOnSpecialTriggerEnter Draw_0 count: 1, "), 1);
    EXPECT_EQ(Log().Count("DoOnSpecialTriggerEnter Draw_0 count: 2"), 0);
    EXPECT_TRUE(AllTargetsActive());

    // All three are listed, so the count reaches 3 and misses the required 2 by being too high.
    StrokeOver(0, 3);
    EXPECT_EQ(actions, 0) << "three listed targets are not two";

    // Cleared so that the pointer-up lines counted below come from the next stroke alone.
    Log().Clear();
    StrokeOver(0, 2);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(Log().Count("Pointer up Draw_0, "), 2) << "written again before the action";
    EXPECT_EQ(level->CounterCurrentLevel, 0) << "the level's counter is not used";
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(AllTargetsActive());
    EXPECT_TRUE(draw->MechanicExtras->itemCollider->Enabled()) << "the pen stays armed";
    // Both the count and the list of touched targets must be empty after a release, or the next
    // stroke would begin with leftovers from this one.
    EXPECT_EQ(draw->_currentCount, 0);
    EXPECT_TRUE(draw->_triggeredPassiveTriggers.empty());
}

TEST_F(DrawMechanic, TargetModeWithoutTargetsIsReportedAndNeverRunsItsAction) {
    // A required count of 0 is the delicate case: a stroke that touches nothing also counts 0, and
    // yet that match must not run the action.
    draw->InitializeForTargetTrigger(RootRef(), {}, 0, [this] { ++actions; });
    EXPECT_EQ(Log().Count("Draw_0 initialized without targets"), 1);
    StrokeOver(0, 2);
    // A press at y = -300 is far from every target, so the count is certainly 0 when the finger is
    // released.
    Press({0, -300});
    Release({0, -300});
    EXPECT_EQ(actions, 0);
}

TEST_F(DrawMechanic, LineIsHiddenAtInitialisationAndShownAgainOneFrameLater) {
    draw->InitializeForDefault(RootRef(), 3, nullptr, 1.f);
    EXPECT_FALSE(Line()->Enabled());
    EXPECT_EQ(Line()->PositionCount(), 0);
    // The line comes back only on the next frame. Tests that check whether it is visible, or need
    // its starting point, therefore run one frame after initializing.
    Frame();
    EXPECT_TRUE(Line()->Enabled());
}

TEST_F(DrawMechanic, FirstPointReplacesTheStartingPointAndReleaseClearsTheLine) {
    draw->InitializeForDefault(RootRef(), 3, nullptr, 1.f);
    Frame();
    // Switching the object off and on puts one starting point on the line. The first press must
    // replace that point, not add to it, or the drawing would begin with a stray segment.
    draw->GetSceneObject()->SetActive(false);
    draw->GetSceneObject()->SetActive(true);
    ASSERT_EQ(Line()->PositionCount(), 1) << "enabling restarts the line with one point";

    Press({50, 400});
    ASSERT_EQ(Line()->PositionCount(), 1);
    EXPECT_EQ(Line()->GetPosition(0), Vector3(50, 400, 0));
    // A move of 0.05 units is too short to add a point, while the 30 units of the next move are
    // enough.
    MoveTo({50.05f, 400});
    EXPECT_EQ(Line()->PositionCount(), 1) << "closer than the minimum distance";
    MoveTo({80, 400});
    EXPECT_EQ(Line()->PositionCount(), 2);
    EXPECT_EQ(Line()->GetPosition(1), Vector3(80, 400, 0));
    Release({80, 400});
    EXPECT_EQ(Line()->PositionCount(), 0);

    Press({0, 400});
    EXPECT_EQ(Line()->PositionCount(), 1) << "the next stroke starts on the empty line";
}

TEST_F(DrawMechanic, LineIsClearedAtSevenHundredPointsAndGoesOnWithinTheStroke) {
    draw->InitializeForDefault(RootRef(), 3, nullptr, 1.f);
    Frame();
    // Injects one position per frame directly, at y = 400 where no target is touched. The press
    // gives the first point, and 699 moves of one unit, from x = -399 to 299, fill the line to its
    // limit of 700.
    engine::Input::InjectPointerDown(engine::kPrimaryFinger, ScreenOf({-400, 400}));
    Frame();
    for (int i = 1; i < game::DrawUtility::kMaxLinePoints; ++i) {
        engine::Input::InjectPointerMove(engine::kPrimaryFinger,
                                         ScreenOf({-400 + static_cast<float>(i), 400}));
        Frame();
    }
    ASSERT_EQ(Line()->PositionCount(), game::DrawUtility::kMaxLinePoints);
    // The point that no longer fits first empties the line and is then added, so the count becomes
    // 1, neither 0 nor 701. The stroke goes on from there without a new press.
    engine::Input::InjectPointerMove(engine::kPrimaryFinger, ScreenOf({310, 400}));
    Frame();
    EXPECT_EQ(Line()->PositionCount(), 1);
    EXPECT_EQ(Line()->GetPosition(0), Vector3(310, 400, 0));
    engine::Input::InjectPointerMove(engine::kPrimaryFinger, ScreenOf({320, 400}));
    Frame();
    EXPECT_EQ(Line()->PositionCount(), 2);
}

TEST_F(DrawMechanic, WithoutADrawCameraNoPointIsAdded) {
    // Removed before initializing, because that is when the mechanic takes the camera from the
    // level manager.
    Root().LevelManager->drawCamera = {};
    draw->InitializeForDefault(RootRef(), 3, nullptr, 1.f);
    Frame();
    Press({50, 400});
    MoveTo({100, 400});
    // With a camera, this press and a move of 50 units would have made two points. The single one
    // does not come from the finger.
    EXPECT_EQ(Line()->PositionCount(), 1);
}

TEST_F(DrawMechanic, ReviveSwitchesTheLineAndThePen) {
    draw->InitializeForDefault(RootRef(), 3, nullptr, 1.f);
    // Initializing hides the line for a frame; without this wait the line would be off already and
    // `Revive(false)` would prove nothing.
    Frame();
    draw->Revive(false);
    EXPECT_FALSE(Line()->Enabled());
    EXPECT_FALSE(draw->MechanicExtras->GetSceneObject()->ActiveSelf());
    draw->Revive(true);
    EXPECT_TRUE(Line()->Enabled());
    EXPECT_TRUE(draw->MechanicExtras->GetSceneObject()->ActiveSelf());
}

TEST_F(DrawMechanic, PublishesTheDrawType) {
    std::vector<int> published;
    // Declared after `published`, so the subscription ends before the vector it writes to is
    // destroyed.
    engine::ScopedSubscription types(Hub().OnPublishMechanicType,
                                     [&](int type) { published.push_back(type); });
    draw->InitializeForDefault(RootRef(), 3, nullptr, 1.f);
    EXPECT_EQ(published, std::vector<int>{0});
}

} // namespace
