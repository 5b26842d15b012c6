/*
 * Tests the hand animations directly on a bare transform, without a hint around it: a looping run
 * along a list of locations, or a pulse in place for a tap. One SetAnimation overload takes a
 * mechanic, records it as the current one and picks the animation by its class; the other takes a
 * kind and leaves the current mechanic alone. That current mechanic is shared state, and the loops
 * do not end by themselves, so tests clear or kill them before reusing the hand.
 */
#include "game/levels/hints/HintTools.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/TweenRunner.h"
#include "game/levels/mechanics/DrawUtility.h"
#include "game/levels/mechanics/drag/Drag.h"
#include "game/levels/mechanics/erase/Eraser.h"
#include "game/levels/mechanics/tap/Tap.h"
#include "game/levels/mechanics/xray/XRay.h"
#include "tests/support/HintsFixture.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Vector3;

class HintHand : public testing_support::HintLevelTest {
protected:
    void SetUp() override {
        HintLevelTest::SetUp();
        hand = engine::SceneObject::Create("Hand")->GetTransform();
    }

    /// Locations at `points`, world space.
    std::vector<engine::Ref<engine::Transform>> Locations(const std::vector<Vector3>& points) {
        std::vector<engine::Ref<engine::Transform>> locations;
        for (const auto& point : points) {
            auto object = engine::SceneObject::Create("Location");
            // The objects have no parent, so these are world positions.
            object->GetTransform()->SetPosition(point);
            locations.push_back(object->GetTransform());
        }
        return locations;
    }
    /// `count` points along the x axis, 100 apart, from x = 100.
    static std::vector<Vector3> Line(int count) {
        std::vector<Vector3> points;
        // Line(3) gives x = 100, 200 and 300, all at y = 50.
        for (int i = 0; i < count; ++i) points.push_back({100.f * (i + 1), 50.f, 0.f});
        return points;
    }
    bool IsTweening() const { return engine::TweenRunner::Current().IsTweening(hand); }

    engine::Ref<engine::Transform> hand;
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(HintTools, PathSecondsAreHalfThePointCountInWholeSeconds) {
    // Half the count with the fraction dropped: 5 points give 2 seconds, not 2.5. A single point
    // gives 0, the zero-length loop tested further down.
    const struct {
        std::size_t points;
        float seconds;
    } rows[] = {{0, 0.f}, {1, 0.f}, {2, 1.f}, {3, 1.f}, {4, 2.f}, {5, 2.f}, {6, 3.f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.points);
        EXPECT_EQ(game::HintTools::PathSeconds(row.points), row.seconds);
    }
}

TEST_F(HintHand, OnePassOfThePathLastsItsWholeSecondsThenRestarts) {
    // These counts give passes of 1, 2 and 2 seconds, so both odd and even counts are covered.
    for (int count : {3, 4, 5}) {
        SCOPED_TRACE(std::to_string(count) + " points");
        // The previous count's loop would otherwise still be moving the same hand.
        engine::TweenRunner::Current().KillTarget(hand);
        const auto points = Line(count);
        const float seconds = game::HintTools::PathSeconds(points.size());
        game::HintTools::SetAnimation(game::MechanicType::Draw, hand, Locations(points));
        // The hand is already on the first point before any frame has run.
        ExpectNear(hand->Position(), points.front(), 0.01f);
        Frame(); // The tween starts, on the first point.
        RunFor(seconds - 0.05f);
        ExpectNear(hand->Position(), points.back(), 1.f);
        // From 0.05 seconds before the end to about 0.05 seconds into the next pass. The hand must
        // be back before the second point; a loop that ran back and forth would still be near the
        // last one.
        RunFor(0.1f);
        EXPECT_LT(hand->Position().x, points[1].x) << "the second pass starts over";
        EXPECT_TRUE(IsTweening());
    }
}

TEST_F(HintHand, AOnePointPathLoopsWithZeroLengthWithoutHanging) {
    const Vector3 point{120, -40, 0};
    // One point makes a pass of 0 seconds, so a loop that tried to use up the frame's time with
    // passes would never finish.
    game::HintTools::SetAnimation(game::MechanicType::Drag, hand, Locations({point}));
    RunFor(1.f);
    ExpectNear(hand->Position(), point, 0.001f);
    EXPECT_TRUE(IsTweening()) << "the loop goes on";
}

TEST_F(HintHand, ThePathRunsThroughTheWorldPointsUnderAMovedParent) {
    auto parent = engine::SceneObject::Create("Parent");
    // If the points were taken as local, the last one, (400, 50), would land at (1300, 400) under
    // this offset and scale, far outside the tolerance.
    parent->GetTransform()->SetPosition({500, 300, 0});
    parent->GetTransform()->SetLocalScale({2, 2, 1});
    hand->SetParent(parent->GetTransform());
    const auto points = Line(4);
    game::HintTools::SetAnimation(game::MechanicType::Draw, hand, Locations(points));
    Frame();
    RunFor(1.95f);
    ExpectNear(hand->Position(), points.back(), 1.f);
}

TEST_F(HintHand, AnimationByMechanicFollowsTheMechanicsClass) {
    const auto points = Line(3);
    const Vector3 tapAt{-200, 80, 0};
    enum class Expect { Path, Pulse, Still };
    const struct Row {
        const char* name;
        std::function<engine::Ref<game::MechanicBase>()> make;
        Expect expect;
        int index;
    } rows[] = {
        {"draw", [&] { return AddMechanic<game::DrawUtility>("Draw"); }, Expect::Path, 0},
        {"eraser", [&] { return AddMechanic<game::Eraser>("Eraser"); }, Expect::Path, 1},
        {"x-ray", [&] { return AddMechanic<game::XRay>("XRay"); }, Expect::Path, 2},
        {"tap", [&] { return AddMechanic<game::Tap>("Tap", tapAt); }, Expect::Pulse, 3},
        {"drag", [&] { return AddMechanic<game::Drag>("Drag"); }, Expect::Path, 4},
        {"another class", [&] { return AddMechanic<game::MechanicBase>("Other"); }, Expect::Still,
         0},
        {"none", [] { return engine::Ref<game::MechanicBase>(); }, Expect::Still, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        engine::TweenRunner::Current().KillTarget(hand);
        // The rows share one hand. A pulse leaves it shrunk and a path leaves it elsewhere, while
        // later rows expect full scale or the origin.
        hand->SetPosition({0, 0, 0});
        hand->SetLocalScale(Vector3::One());
        auto mechanic = row.make();
        // Index 0 stands for draw, but an unknown class and a missing mechanic return it too. The
        // index alone therefore cannot say whether there is anything to animate; the still rows
        // check that SetAnimation does not go by it.
        EXPECT_EQ(game::HintTools::GetMechanicTypeIndex(mechanic), row.index);

        game::HintTools::SetAnimation(mechanic, hand, Locations(points));
        // The mechanic is recorded even when it gets no animation, and an empty one replaces the
        // previous row's.
        EXPECT_EQ(game::HintTools::CurrentMechanic(), mechanic);
        Frame();
        // Half a second is midway through the three-point path and the smallest moment of the
        // pulse, so both kinds of movement are easy to tell from standing still.
        RunFor(0.5f);
        switch (row.expect) {
        case Expect::Path:
            EXPECT_GT(hand->Position().x, points.front().x + 1.f) << "the hand moves on";
            EXPECT_EQ(hand->LocalScale(), Vector3::One());
            break;
        case Expect::Pulse:
            ExpectNear(hand->Position(), tapAt, 0.001f);
            EXPECT_LT(hand->LocalScale().x, 0.8f);
            break;
        case Expect::Still:
            ExpectNear(hand->Position(), {}, 0.001f);
            EXPECT_FALSE(IsTweening());
            break;
        }
    }
}

TEST_F(HintHand, TheTapPulseShrinksToThreeQuartersAndBackEveryHalfSecond) {
    const Vector3 first{60, 60, 0};
    // Clears what an earlier animation may have recorded; with a tap still current, the pulse
    // would sit on that tap instead of the first point.
    game::HintTools::CurrentMechanic() = {};
    game::HintTools::SetAnimation(game::MechanicType::Tap, hand, Locations({first, {0, 0, 0}}));
    ExpectNear(hand->Position(), first, 0.001f); // No mechanic: on the first point.
    RunFor(0.5f);
    EXPECT_NEAR(hand->LocalScale().x, 0.75f, 0.01f);
    EXPECT_NEAR(hand->LocalScale().y, 0.75f, 0.01f);
    // Half a second down and half a second up: the scale is 0.75 at 0.5 seconds, 1 at 1.0 and 0.75
    // again at 1.5.
    RunFor(0.5f);
    EXPECT_NEAR(hand->LocalScale().x, 1.f, 0.01f);
    RunFor(0.5f);
    EXPECT_NEAR(hand->LocalScale().x, 0.75f, 0.01f) << "forever";
}

TEST_F(HintHand, AnimationByKindLeavesTheCurrentMechanicAndIgnoresUnknownKinds) {
    auto tap = AddMechanic<game::Tap>("Tap", {300, 300, 0});
    // Assigned directly, because the overload taking a kind does not record a mechanic but does
    // read the current one to place the pulse.
    game::HintTools::CurrentMechanic() = tap;
    game::HintTools::SetAnimation(game::MechanicType::Tap, hand, Locations(Line(2)));
    EXPECT_EQ(game::HintTools::CurrentMechanic(), tap);
    ExpectNear(hand->Position(), {300, 300, 0}, 0.001f); // The pulse sits on the tap.

    // The pulse loops on, so without this the final IsTweening check would see it and not the
    // effect of the unknown kind.
    engine::TweenRunner::Current().KillTarget(hand);
    hand->SetPosition({0, 0, 0});
    // One past the indices 0 to 4 that the five mechanic classes return above.
    game::HintTools::SetAnimation(static_cast<game::MechanicType>(5), hand, Locations(Line(3)));
    Frame();
    RunFor(0.5f);
    ExpectNear(hand->Position(), {}, 0.001f);
    EXPECT_FALSE(IsTweening());
}

TEST_F(HintHand, AHandWithoutPathOrAMissingLocationIsLoggedNotFollowed) {
    game::HintTools::SetAnimation(game::MechanicType::Drag, hand, {});
    EXPECT_FALSE(IsTweening());
    EXPECT_GE(Log().Count(engine::LogSeverity::Error), 1);

    // The empty path has already logged errors; clearing them lets the next count cover the
    // missing location alone.
    Log().Clear();
    auto locations = Locations(Line(3));
    // Puts an empty reference between the first and second location, so three of the four entries
    // remain usable.
    locations.insert(locations.begin() + 1, engine::Ref<engine::Transform>());
    game::HintTools::SetAnimation(game::MechanicType::Draw, hand, locations);
    EXPECT_EQ(Log().Count("a hint location is missing"), 1);
    EXPECT_TRUE(IsTweening()) << "the path runs through the locations that are there";

    // An empty hand has nothing to inspect afterwards; the test is that the call returns.
    game::HintTools::SetAnimation(game::MechanicType::Draw, {}, locations);
}

} // namespace
