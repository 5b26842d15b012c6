#include "engine/tween/Tween.h"

#include "engine/object/Component.h"
#include "engine/time/Time.h"
#include "tests/engine/tween/TweenFixture.h"
#include "tests/support/ProbeComponent.h"

#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>

namespace {

using engine::Color;
using engine::EaseType;
using engine::LogSeverity;
using engine::LoopType;
using engine::RotationMode;
using engine::Tween;
using engine::Vector3;
using engine::VectorAxis;
using testing::ElementsAre;
using tween_testing::ExpectNear;
using tween_testing::TweenTest;

/// A component with a colour and an alpha, as the UI widgets have.
class Tint : public engine::Component {
public:
    Color Paint() const { return paint_; }
    void SetPaint(Color paint) {
        paint_ = paint;
        ++writes;
    }
    float Alpha() const { return paint_.a; }
    void SetAlpha(float alpha) { SetPaint({paint_.r, paint_.g, paint_.b, alpha}); }
    int writes = 0;

private:
    Color paint_{0.2f, 0.4f, 0.6f, 1.f};
};

/// Widgets inherit their colour from a base.
class Badge final : public Tint {};

TEST_F(TweenTest, BeginsAtTheNextUpdateFromThePlacementSetBeforeIt) {
    auto tween = Tween::MoveLocal(mover, {100, 0, 0}, 1.f).SetEase(EaseType::Linear);
    mover->SetLocalPosition({40, 0, 0});
    EXPECT_EQ(X(), 40.f);
    Frame();
    EXPECT_NEAR(X(), 40.f + 60.f / 60.f, 1e-3f);
    RunFor(1.f);
    EXPECT_EQ(X(), 100.f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
}

TEST_F(TweenTest, ATweenCreatedDuringAFrameBeginsInTheNextOne) {
    std::vector<float> seen;
    auto probe = object->AddComponent<testing_support::ProbeComponent>("probe", nullptr);
    probe->onFrame = [&] {
        if (probe->frames == 1) Tween::MoveLocal(mover, {60, 0, 0}, 1.f).SetEase(EaseType::Linear);
        seen.push_back(X());
    };
    Frame();
    EXPECT_EQ(X(), 0.f);
    Frame();
    EXPECT_NEAR(X(), 1.f, 1e-3f);
    EXPECT_THAT(seen, ElementsAre(0.f, 0.f));
}

TEST_F(TweenTest, CallbacksRunAtStartEveryUpdateAndCompletion) {
    int updates = 0;
    Tween::Scale(mover, 2.f, 0.5f)
        .SetDelay(0.25f)
        .OnStart(Note("start"))
        .OnUpdate([&] { ++updates; })
        .OnComplete(Note("complete"));
    RunFor(0.2f);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(updates, 0);
    RunFor(1.f);
    EXPECT_THAT(journal, ElementsAre("start", "complete"));
    // From 0.25 s to 0.75 s at 60 frames a second, the completing update included.
    EXPECT_NEAR(updates, 30, 1);
    ExpectNear(mover->LocalScale(), {2, 2, 2});
}

TEST_F(TweenTest, EndsOfKillsAndCompletionsByHandleIdAndTarget) {
    struct Row {
        const char* name;
        std::function<void(Tween&)> stop;
        float expectedX;
        bool completed;
    };
    auto& runner = Runner();
    const Row rows[] = {
        {"kill", [](Tween& t) { t.Kill(); }, 5.f, false},
        {"kill completing", [](Tween& t) { t.Kill(true); }, 10.f, true},
        {"complete", [](Tween& t) { t.Complete(); }, 10.f, true},
        {"kill by target", [&](Tween&) { runner.KillTarget(mover); }, 5.f, false},
        {"kill by target completing", [&](Tween&) { runner.KillTarget(mover, true); }, 10.f, true},
        {"kill by id", [&](Tween&) { runner.KillId("slide"); }, 5.f, false},
        {"kill by id completing", [&](Tween&) { runner.KillId("slide", true); }, 10.f, true},
        {"kill all", [&](Tween&) { runner.KillAll(); }, 5.f, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mover->SetLocalPosition({0, 0, 0});
        int completions = 0;
        auto tween = Tween::MoveLocal(mover, VectorAxis::X, 10.f, 1.f)
                         .SetEase(EaseType::Linear)
                         .SetId("slide")
                         .OnComplete([&] { ++completions; });
        RunFor(0.5f);
        row.stop(tween);
        EXPECT_NEAR(X(), row.expectedX, 1e-3f);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(tween.IsComplete(), row.completed);
        RunFor(1.f);
        EXPECT_NEAR(X(), row.expectedX, 1e-3f);
        EXPECT_EQ(completions, row.completed ? 1 : 0);
        EXPECT_FALSE(Runner().IsTweening(mover));
    }
}

TEST_F(TweenTest, KillByTargetOrIdLeavesOtherTweens) {
    auto other = engine::SceneObject::Create("other")->GetTransform();
    Tween::MoveLocal(mover, {10, 0, 0}, 1.f).SetId(7);
    auto kept = Tween::MoveLocal(other, {10, 0, 0}, 1.f).SetId(8);
    EXPECT_EQ(Runner().KillTarget(mover), 1);
    EXPECT_EQ(Runner().KillId(7), 0);
    EXPECT_EQ(Runner().KillId(9), 0);
    EXPECT_TRUE(kept.IsActive());
    EXPECT_TRUE(Runner().IsTweening(other));
    EXPECT_TRUE(Runner().IsTweeningId(8));
    EXPECT_FALSE(Runner().IsTweening(mover));
    EXPECT_EQ(Runner().ActiveCount(), 1u);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Row {
        const char* name;
        int loops;
        LoopType type;
        EaseType ease;
        float seconds;
        float expectedX;
        bool active;
    };
    const Row rows[] = {
        {"restart, second cycle", 2, LoopType::Restart, EaseType::Linear, 1.5f, 5.f, true},
        {"restart, done", 2, LoopType::Restart, EaseType::Linear, 3.f, 10.f, false},
        {"yoyo, coming back", 2, LoopType::Yoyo, EaseType::Linear, 1.25f, 7.5f, true},
        {"yoyo mirrors the ease", 2, LoopType::Yoyo, EaseType::OutQuad, 1.25f, 9.375f, true},
        {"yoyo, done back at the start", 2, LoopType::Yoyo, EaseType::Linear, 3.f, 0.f, false},
        {"incremental, third cycle", 3, LoopType::Incremental, EaseType::Linear, 2.5f, 25.f, true},
        {"incremental, done", 3, LoopType::Incremental, EaseType::Linear, 4.f, 30.f, false},
        {"endless restart", -1, LoopType::Restart, EaseType::Linear, 10.25f, 2.5f, true},
        {"endless yoyo", -1, LoopType::Yoyo, EaseType::Linear, 3.25f, 7.5f, true},
        {"endless incremental", -1, LoopType::Incremental, EaseType::Linear, 4.5f, 45.f, true},
        {"zero loops play once", 0, LoopType::Restart, EaseType::Linear, 2.f, 10.f, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mover->SetLocalPosition({0, 0, 0});
        int completions = 0;
        auto tween = Tween::MoveLocal(mover, VectorAxis::X, 10.f, 1.f)
                         .SetEase(row.ease)
                         .SetLoops(row.loops, row.type)
                         .OnComplete([&] { ++completions; });
        RunFor(row.seconds);
        EXPECT_NEAR(X(), row.expectedX, 2e-3f);
        EXPECT_EQ(tween.IsActive(), row.active);
        EXPECT_EQ(completions, row.active ? 0 : 1);
        tween.Kill();
    }
}

TEST_F(TweenTest, CompletingAnEndlessLoopEndsItsCycleWithoutTheCallback) {
    int completions = 0;
    auto tween = Tween::MoveLocal(mover, VectorAxis::X, 10.f, 1.f)
                     .SetEase(EaseType::Linear)
                     .SetLoops(-1, LoopType::Incremental)
                     .OnComplete([&] { ++completions; });
    RunFor(1.5f);
    EXPECT_NEAR(X(), 15.f, 1e-3f);
    tween.Complete();
    EXPECT_NEAR(X(), 20.f, 1e-3f);
    EXPECT_FALSE(tween.IsActive());
    RunFor(1.f);
    EXPECT_NEAR(X(), 20.f, 1e-3f);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ZeroLengthEndlessLoopsRunOnceAFrameWithoutSpinning) {
    struct Row {
        const char* name;
        std::function<Tween()> start;
    };
    const Row rows[] = {
        {"zero-duration move",
         [&] {
             return Tween::MoveLocal(mover, {3, 4, 0}, 0.f);
         }},
        {"one-point path in zero time",
         [&] {
             return Tween::LocalPath(mover, {{3, 4, 0}}, 0.f);
         }},
        {"one-point path over a second",
         [&] {
             return Tween::LocalPath(mover, {{3, 4, 0}}, 1.f);
         }},
        {"zero-second delayed call", [&] { return Tween::DelayedCall(0.f, nullptr); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mover->SetLocalPosition({3, 4, 0});
        int updates = 0;
        auto tween = row.start().SetLoops(-1).OnUpdate([&] { ++updates; });
        for (int frame = 0; frame < 30; ++frame) Frame();
        EXPECT_EQ(updates, 30);
        EXPECT_TRUE(tween.IsPlaying());
        ExpectNear(mover->LocalPosition(), {3, 4, 0});
        tween.Kill();
    }
}

TEST_F(TweenTest, DelayedCallsFollowOrIgnoreTheTimeScale) {
    engine::Time::SetScale(0.5f);
    auto scaled = Tween::DelayedCall(1.f, Note("scaled"));
    Tween::DelayedCall(1.f, Note("unscaled")).SetIgnoreTimeScale();
    auto cancelled = Tween::DelayedCall(0.5f, Note("cancelled"));
    RunFor(0.25f);
    cancelled.Kill();
    RunFor(0.8f);
    EXPECT_THAT(journal, ElementsAre("unscaled"));
    EXPECT_TRUE(scaled.IsActive());
    RunFor(1.f);
    EXPECT_THAT(journal, ElementsAre("unscaled", "scaled"));
    engine::Time::SetScale(1.f);
}

TEST_F(TweenTest, PausedTweensHoldAndStillCountAsTweening) {
    auto tween = Tween::MoveLocal(mover, VectorAxis::X, 10.f, 1.f).SetEase(EaseType::Linear);
    RunFor(0.5f);
    tween.Pause();
    RunFor(1.f);
    EXPECT_NEAR(X(), 5.f, 1e-3f);
    EXPECT_TRUE(Runner().IsTweening(mover));
    EXPECT_FALSE(Runner().IsTweening(mover, true));
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    RunFor(0.25f);
    EXPECT_NEAR(X(), 7.5f, 1e-3f);
}

TEST_F(TweenTest, RotationsTurnTheShortWayOrAngleByAngle) {
    struct Row {
        const char* name;
        Vector3 from;
        Vector3 to;
        RotationMode mode;
        bool relative;
        float seconds;
        float expectedZ;
    };
    const Row rows[] = {
        {"shortest, a quarter turn back",
         {0, 0, 0},
         {0, 0, -90},
         RotationMode::Shortest,
         false,
         0.5f,
         315.f},
        {"shortest, across zero",
         {0, 0, 350},
         {0, 0, 10},
         RotationMode::Shortest,
         false,
         0.5f,
         0.f},
        {"shortest, a whole turn is none",
         {0, 0, 0},
         {0, 0, 360},
         RotationMode::Shortest,
         false,
         0.5f,
         0.f},
        {"full, a whole turn", {0, 0, 0}, {0, 0, 360}, RotationMode::Full, false, 0.5f, 180.f},
        {"full, across zero the long way",
         {0, 0, 350},
         {0, 0, 10},
         RotationMode::Full,
         false,
         0.5f,
         180.f},
        {"relative", {0, 0, 30}, {0, 0, 90}, RotationMode::Shortest, true, 1.f, 120.f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mover->SetLocalEulerAngles(row.from);
        auto tween = Tween::RotateLocal(mover, row.to, 1.f, row.mode)
                         .SetEase(EaseType::Linear)
                         .SetRelative(row.relative);
        RunFor(row.seconds);
        float z = mover->LocalEulerAngles().z;
        EXPECT_NEAR(std::min(z, 360.f - z), std::min(row.expectedZ, 360.f - row.expectedZ), 0.05f)
            << "z " << z;
        tween.Kill();
    }
}

TEST_F(TweenTest, AnIncrementalRelativeSpinKeepsTurning) {
    Tween::RotateLocal(mover, {0, 0, -20}, 0.1f)
        .SetRelative()
        .SetEase(EaseType::Linear)
        .SetLoops(-1, LoopType::Incremental);
    RunFor(0.5f);
    EXPECT_NEAR(mover->LocalEulerAngles().z, 260.f, 0.05f);
    RunFor(1.f);
    EXPECT_NEAR(mover->LocalEulerAngles().z, 60.f, 0.05f);
}

TEST_F(TweenTest, WorldMovesAndAxesKeepTheOtherComponents) {
    auto parent = engine::SceneObject::Create("parent")->GetTransform();
    parent->SetPosition({100, 0, 0});
    mover->SetParent(parent, false);
    mover->SetLocalPosition({0, 5, 7});
    Tween::Move(mover, VectorAxis::X, 110.f, 0.5f);
    Tween::Scale(mover, VectorAxis::Y, 3.f, 0.5f);
    RunFor(0.5f);
    ExpectNear(mover->Position(), {110, 5, 7});
    ExpectNear(mover->LocalPosition(), {10, 5, 7});
    ExpectNear(mover->LocalScale(), {1, 3, 1});
    Tween::Move(mover, {0, 0, 0}, 0.25f);
    RunFor(0.25f);
    ExpectNear(mover->LocalPosition(), {-100, 0, 0});
}

TEST_F(TweenTest, ARelativeLocalAxisMoveAddsToTheStart) {
    mover->SetLocalPosition({0, 20, 0});
    Tween::MoveLocal(mover, VectorAxis::Y, 30.f, 0.5f).SetRelative().SetEase(EaseType::OutCubic);
    RunFor(0.5f);
    ExpectNear(mover->LocalPosition(), {0, 50, 0});
}

TEST_F(TweenTest, ALocalPathRunsThroughItsPointsFromTheStart) {
    mover->SetLocalPosition({0, 0, 0});
    auto tween = Tween::LocalPath(mover, {{10, 0, 0}, {10, 10, 0}}, 2.f).SetEase(EaseType::Linear);
    RunFor(1.f);
    ExpectNear(mover->LocalPosition(), {10, 0, 0}, 0.1f);
    RunFor(1.f);
    ExpectNear(mover->LocalPosition(), {10, 10, 0});
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ValueCountersPassEveryValueWholeOrNot) {
    std::vector<int> whole;
    float last = -1.f;
    Tween::Value(0, 10, 1.f, [&](int value) { whole.push_back(value); }).SetEase(EaseType::Linear);
    Tween::Value(0.f, 0.5f, 1.f, [&](float value) { last = value; });
    RunFor(0.3f);
    ASSERT_FALSE(whole.empty());
    EXPECT_EQ(whole.back(), 3);
    RunFor(1.f);
    EXPECT_EQ(whole.back(), 10);
    EXPECT_TRUE(std::is_sorted(whole.begin(), whole.end()));
    EXPECT_EQ(last, 0.5f);
}

TEST_F(TweenTest, PropertyTweensOfAComponentFadeAndColourIt) {
    auto tint = object->AddComponent<Badge>();
    Tween::Fade(tint, &Tint::Paint, &Tint::SetPaint, 0.f, 1.f).SetEase(EaseType::Linear);
    RunFor(0.5f);
    EXPECT_NEAR(tint->Alpha(), 0.5f, 1e-3f);
    EXPECT_NEAR(tint->Paint().b, 0.6f, 1e-6f);
    RunFor(0.5f);
    EXPECT_EQ(tint->Paint(), (Color{0.2f, 0.4f, 0.6f, 0.f}));

    Tween::To(tint, &Tint::Paint, &Tint::SetPaint, Color{1, 0, 0, 1}, 0.5f);
    Tween::To(tint, &Tint::Alpha, &Tint::SetAlpha, 0.25f, 0.5f);
    RunFor(0.5f);
    EXPECT_EQ(tint->Paint(), (Color{1, 0, 0, 0.25f}));
    EXPECT_FALSE(Runner().IsTweening(tint));
}

TEST_F(TweenTest, ATweenStopsSilentlyWhenItsTargetIsDestroyed) {
    auto tint = object->AddComponent<Tint>();
    int completions = 0;
    auto move = Tween::MoveLocal(mover, {10, 0, 0}, 1.f).OnComplete([&] { ++completions; });
    auto fade = Tween::Fade(tint, &Tint::Paint, &Tint::SetPaint, 0.f, 1.f).OnComplete([&] {
        ++completions;
    });
    RunFor(0.5f);
    engine::Destroy(object);
    Frame();
    int writes = tint->writes;
    EXPECT_FALSE(Runner().IsTweening(mover));
    RunFor(1.f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    move.Complete();
    fade.Kill(true);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tint->writes, writes);
    EXPECT_EQ(Log().Count(LogSeverity::Error), 0);
    EXPECT_EQ(Log().Count(LogSeverity::Exception), 0);
}

TEST_F(TweenTest, ThrowingCallbacksAreLoggedAndTheTweenGoesOn) {
    auto tween = Tween::MoveLocal(mover, VectorAxis::X, 10.f, 0.5f)
                     .OnStart([] { throw std::runtime_error("start failed"); })
                     .OnComplete([] { throw std::logic_error("complete failed"); });
    RunFor(1.f);
    EXPECT_EQ(X(), 10.f);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(Log().Count(LogSeverity::Exception), 2);
    EXPECT_EQ(Log().Count("start failed"), 1);
    EXPECT_EQ(Log().Count("complete failed"), 1);
}

TEST_F(TweenTest, AThrowingSetterIsLoggedOnceAndStopsItsTween) {
    int writes = 0;
    auto tween = Tween::To([] { return 0.f; },
                           [&](float) {
                               ++writes;
                               throw std::runtime_error("setter failed");
                           },
                           1.f, 1.f);
    auto failedStart = Tween::To([]() -> float { throw std::runtime_error("getter failed"); },
                                 [&](float) { ++writes; }, 1.f, 1.f);
    RunFor(0.5f);
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(failedStart.IsActive());
    EXPECT_EQ(Log().Count("setter failed"), 1);
    EXPECT_EQ(Log().Count("getter failed"), 1);
}

TEST_F(TweenTest, MissingTransformsAndBadDurationsAreReported) {
    auto destroyed = engine::SceneObject::Create("gone");
    auto gone = destroyed->GetTransform();
    engine::Destroy(destroyed);
    Frame();
    auto tween = Tween::MoveLocal(gone, {1, 1, 1}, 1.f).SetEase(EaseType::InBack);
    EXPECT_FALSE(tween.IsActive());
    tween.Kill(true);
    EXPECT_FALSE(Tween::Scale(engine::Ref<engine::Transform>(), 2.f, 1.f).IsActive());
    EXPECT_EQ(Log().Count("Tween on a missing or destroyed transform"), 2);

    auto instant = Tween::MoveLocal(mover, {5, 0, 0}, -1.f);
    EXPECT_EQ(Log().Count(LogSeverity::Warning), 1);
    Frame();
    EXPECT_EQ(X(), 5.f);
    EXPECT_TRUE(instant.IsComplete());
}

TEST_F(TweenTest, HandlesOutliveTheirEngineHarmlessly) {
    auto tween = Tween::MoveLocal(mover, {5, 0, 0}, 1.f).OnComplete(Note("complete"));
    RunFor(0.5f);
    TearDown();
    tween.Complete();
    tween.Kill(true);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(journal.empty());
}

} // namespace
