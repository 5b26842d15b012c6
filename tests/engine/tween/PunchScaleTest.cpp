#include "engine/tween/PunchScale.h"

#include "engine/tween/Sequence.h"
#include "tests/engine/tween/TweenFixture.h"

#include <algorithm>

namespace tween_testing {
namespace {

class PunchScaleTest : public TweenTest {
protected:
    struct Swing {
        float lowest;
        float highest;
    };
    /// The lowest and highest x scale seen while the punch plays, frame by frame.
    Swing Play(const engine::Tween& punch) {
        Swing swing{mover->LocalScale().x, mover->LocalScale().x};
        while (punch.IsActive()) {
            Frame();
            swing.lowest = std::min(swing.lowest, mover->LocalScale().x);
            swing.highest = std::max(swing.highest, mover->LocalScale().x);
        }
        return swing;
    }
};

TEST_F(PunchScaleTest, SwingsTowardsThePunchAndBackToTheStart) {
    mover->SetLocalScale({2.f, 2.f, 2.f});
    const auto swing = Play(engine::PunchScale(mover, {0.5f, 0.5f, 0.5f}, 1.f, 2, 0.f));
    EXPECT_GT(swing.highest, 2.3f);
    EXPECT_LE(swing.highest, 2.5f);
    EXPECT_FLOAT_EQ(swing.lowest, 2.f) << "no elasticity never swings below the start";
    ExpectNear(mover->LocalScale(), {2.f, 2.f, 2.f});
}

TEST_F(PunchScaleTest, ElasticitySwingsBackPastTheStart) {
    const auto swing = Play(engine::PunchScale(mover, {0.5f, 0.5f, 0.5f}, 1.f, 2, 1.f));
    EXPECT_LT(swing.lowest, 0.8f);
    ExpectNear(mover->LocalScale(), engine::Vector3::One());
}

TEST_F(PunchScaleTest, ReadsTheScaleWhenItStartsInASequence) {
    auto sequence = engine::Sequence::Create();
    sequence.AppendCallback([this] { mover->SetLocalScale({3.f, 3.f, 3.f}); })
        .Append(engine::PunchScale(mover, {0.5f, 0.5f, 0.5f}, 0.5f, 2, 0.f));
    RunFor(2.f);
    ExpectNear(mover->LocalScale(), {3.f, 3.f, 3.f});
}

} // namespace
} // namespace tween_testing
