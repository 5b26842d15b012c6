#include "engine/tween/Sequence.h"

#include "engine/tween/Tween.h"
#include "tests/engine/tween/TweenFixture.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace {

using engine::EaseType;
using engine::LogSeverity;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::VectorAxis;
using testing::ElementsAre;
using tween_testing::ExpectNear;
using tween_testing::TweenTest;

class SequenceTest : public TweenTest {
protected:
    /// Two linear steps of x: 0 to 10 in the first second, 10 to 20 in the next.
    Sequence TwoSteps() {
        return Sequence::Create()
            .Append(Tween::MoveLocal(mover, VectorAxis::X, 10.f, 1.f).SetEase(EaseType::Linear))
            .Append(Tween::MoveLocal(mover, VectorAxis::X, 20.f, 1.f).SetEase(EaseType::Linear));
    }
};

TEST_F(SequenceTest, CallbacksIntervalsAndNestedTweensRunInTimelineOrder) {
    Sequence::Create()
        .AppendCallback(Note("first"))
        .AppendInterval(0.5f)
        .AppendCallback(Note("after the interval"))
        .Append(Tween::DelayedCall(0.25f, Note("nested wait")))
        .InsertCallback(0.25f, Note("inserted"))
        .AppendCallback(Note("last"))
        .PrependInterval(0.1f)
        .OnComplete(Note("complete"));
    // The prepended interval moves everything by 0.1 s: 0.1, 0.35, 0.6, 0.6 to 0.85, 0.85.
    RunFor(0.05f);
    EXPECT_TRUE(journal.empty());
    RunFor(0.35f);
    EXPECT_THAT(journal, ElementsAre("first", "inserted"));
    RunFor(0.3f);
    EXPECT_THAT(journal, ElementsAre("first", "inserted", "after the interval"));
    RunFor(0.3f);
    EXPECT_THAT(journal, ElementsAre("first", "inserted", "after the interval", "nested wait",
                                     "last", "complete"));
}

TEST_F(SequenceTest, JoinAndInsertPlayTogetherWithTheTimeline) {
    auto sequence =
        Sequence::Create()
            .Append(Tween::MoveLocal(mover, VectorAxis::X, 10.f, 1.f).SetEase(EaseType::Linear))
            .Join(Tween::Scale(mover, 2.f, 1.f).SetEase(EaseType::Linear))
            .Append(Tween::MoveLocal(mover, VectorAxis::Y, 4.f, 1.f).SetEase(EaseType::Linear))
            .Insert(1.5f,
                    Tween::MoveLocal(mover, VectorAxis::Z, 2.f, 1.f).SetEase(EaseType::Linear));
    EXPECT_EQ(sequence.Duration(), 2.5f);
    RunFor(0.5f);
    ExpectNear(mover->LocalPosition(), {5, 0, 0});
    ExpectNear(mover->LocalScale(), {1.5f, 1.5f, 1.5f});
    RunFor(1.5f);
    ExpectNear(mover->LocalPosition(), {10, 4, 1});
    RunFor(1.f);
    ExpectNear(mover->LocalPosition(), {10, 4, 2});
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, ALaterStepStartsFromWhereTheEarlierOneLeftIt) {
    // A dip to the first scale over 1.25, then an elastic spring back: only x counts.
    mover->SetLocalScale({2, 1, 1});
    float s = mover->LocalScale().x;
    Sequence::Create()
        .Append(Tween::Scale(mover, s / 1.25f, 0.1f))
        .Append(Tween::Scale(mover, s, 0.75f).SetEase(EaseType::OutElastic, 1.f, 0.f));
    RunFor(0.1f);
    ExpectNear(mover->LocalScale(), {1.6f, 1.6f, 1.6f});
    RunFor(0.2f);
    EXPECT_GT(mover->LocalScale().y, 1.6f);
    RunFor(0.6f);
    ExpectNear(mover->LocalScale(), {2, 2, 2});
}

TEST_F(SequenceTest, LoopsRewindOrReverseTheWholeTimeline) {
    struct Row {
        const char* name;
        LoopType type;
        float seconds;
        float expectedX;
    };
    const Row rows[] = {
        {"restart begins again from the first step's start", LoopType::Restart, 2.5f, 5.f},
        {"incremental restarts too", LoopType::Incremental, 2.5f, 5.f},
        {"yoyo plays the second step backwards first", LoopType::Yoyo, 2.5f, 15.f},
        {"yoyo ends where it began", LoopType::Yoyo, 4.5f, 0.f},
        {"restart ends at the end", LoopType::Restart, 4.5f, 20.f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mover->SetLocalPosition({0, 0, 0});
        auto sequence = TwoSteps().SetLoops(2, row.type);
        RunFor(row.seconds);
        EXPECT_NEAR(X(), row.expectedX, 2e-3f);
        sequence.Kill();
    }
}

TEST_F(SequenceTest, CallbacksRunEachTimeThePlayheadPassesThem) {
    struct Row {
        const char* name;
        LoopType type;
        std::vector<std::string> expected;
    };
    const Row rows[] = {
        {"restart", LoopType::Restart, {"begin", "end", "begin", "end", "complete"}},
        {"yoyo", LoopType::Yoyo, {"begin", "end", "begin", "complete"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        journal.clear();
        Sequence::Create()
            .AppendCallback(Note("begin"))
            .AppendInterval(1.f)
            .AppendCallback(Note("end"))
            .SetLoops(2, row.type)
            .OnComplete(Note("complete"));
        RunFor(3.f);
        EXPECT_EQ(journal, row.expected);
    }
}

TEST_F(SequenceTest, ASequenceEaseShapesTheWholeTimeline) {
    TwoSteps().SetEase(EaseType::InQuad);
    RunFor(1.f);
    // A quarter of the timeline after half of the time.
    EXPECT_NEAR(X(), 5.f, 1e-2f);
}

TEST_F(SequenceTest, CompletingJumpsToTheEndSkippingInnerCallbacks) {
    auto sequence = TwoSteps().AppendCallback(Note("inner")).OnComplete(Note("complete"));
    sequence.Complete();
    EXPECT_EQ(X(), 20.f);
    EXPECT_THAT(journal, ElementsAre("complete"));

    journal.clear();
    auto endless = Sequence::Create()
                       .AppendCallback(Note("tick"))
                       .AppendInterval(0.25f)
                       .SetLoops(-1)
                       .OnComplete(Note("complete"));
    RunFor(0.6f);
    endless.Kill(true);
    RunFor(0.5f);
    EXPECT_THAT(journal, ElementsAre("tick", "tick", "tick"));
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(SequenceTest, EndlessZeroLengthAndTinySequencesDoNotStall) {
    int zeroLength = 0;
    int tiny = 0;
    Sequence::Create().AppendCallback([&] { ++zeroLength; }).SetLoops(-1);
    Sequence::Create().AppendCallback([&] { ++tiny; }).AppendInterval(1e-7f).SetLoops(-1);
    for (int frame = 0; frame < 10; ++frame) Frame();
    EXPECT_EQ(zeroLength, 10);
    EXPECT_GT(tiny, 10);
    EXPECT_LT(tiny, 1000);
}

TEST_F(SequenceTest, ANestedTweenWhoseTargetDiesIsSkippedAndTheRestPlays) {
    auto doomed = engine::SceneObject::Create("doomed");
    Sequence::Create()
        .Append(Tween::MoveLocal(doomed->GetTransform(), {5, 0, 0}, 1.f))
        .Join(Tween::MoveLocal(mover, {5, 0, 0}, 1.f).SetEase(EaseType::Linear))
        .AppendCallback(Note("end"));
    RunFor(0.5f);
    engine::Destroy(doomed);
    RunFor(1.f);
    EXPECT_EQ(X(), 5.f);
    EXPECT_THAT(journal, ElementsAre("end"));
    EXPECT_EQ(Log().Count(LogSeverity::Error), 0);
}

TEST_F(SequenceTest, ThrowingInnerCallbacksAreLogged) {
    Sequence::Create()
        .AppendCallback([] { throw std::runtime_error("inner failed"); })
        .AppendCallback(Note("next"));
    Frame();
    EXPECT_EQ(Log().Count("inner failed"), 1);
    EXPECT_THAT(journal, ElementsAre("next"));
}

TEST_F(SequenceTest, RefusesWhatItCannotTake) {
    auto started = Tween::MoveLocal(mover, {1, 0, 0}, 1.f);
    Frame();
    auto sequence = Sequence::Create();
    sequence.Append(started);
    sequence.Append(sequence);
    auto inner = Sequence::Create();
    sequence.Append(inner);
    inner.Append(sequence);
    EXPECT_EQ(Log().Count("Sequence cannot take the tween"), 3);
    EXPECT_EQ(sequence.Duration(), 0.f);

    auto endless = Tween::MoveLocal(mover, {2, 0, 0}, 1.f).SetLoops(-1);
    sequence.Append(endless);
    EXPECT_EQ(Log().Count("endless tween inside a sequence"), 1);
    EXPECT_EQ(sequence.Duration(), 1.f);
    endless.Kill();
    EXPECT_EQ(Log().Count("played by its sequence"), 1);
    EXPECT_TRUE(endless.IsActive());

    Frame();
    sequence.AppendInterval(1.f);
    EXPECT_EQ(Log().Count("has started takes nothing more"), 1);
    EXPECT_EQ(sequence.Duration(), 1.f);
}

TEST_F(SequenceTest, KillsAndQueriesFindSequencesByTheirOwnTargetAndId) {
    auto sequence = TwoSteps().SetTarget(object).SetId("steps");
    EXPECT_FALSE(Runner().IsTweening(mover));
    EXPECT_TRUE(Runner().IsTweening(object));
    EXPECT_TRUE(Runner().IsTweeningId("steps"));
    RunFor(0.5f);
    EXPECT_EQ(Runner().KillTarget(object, true), 1);
    EXPECT_EQ(X(), 20.f);
    EXPECT_EQ(Runner().ActiveCount(), 0u);
}

} // namespace
