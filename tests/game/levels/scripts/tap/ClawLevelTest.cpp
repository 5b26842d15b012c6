// Level_591's claw on its shipped asset: a shot grabs the nearest flower left and brings it
// back, a tap while the arm is out is ignored, and the seventh flower stops the swing and
// completes a second later.
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "tests/game/levels/scripts/ShippedLevelFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace ClawLevelTest {

class Claw : public testing_support::ShippedLevelTest {
protected:
    /// A shot out and back takes at most this long.
    static constexpr float kShot = 2.05f;

    /// The flowers still standing under "Art" (a grabbed one moves to the hand, then goes).
    int FlowersLeft() const {
        int left = 0;
        for (const auto& child : Object("Art")->Children()) {
            left += child->Name().rfind("Flower_", 0) == 0 && child->ActiveSelf();
        }
        return left;
    }
    float SwingAngle() const { return Object("Art/shortArm")->LocalEulerAngles().z; }
};

TEST_F(Claw, EachShotBringsOneFlowerBackAndATapWhileOutIsIgnored) {
    ASSERT_TRUE(Play("LV_591"));
    const int flowers = FlowersLeft();
    ASSERT_EQ(flowers, 7);
    TapMechanic(0);
    RunFor(0.2f);
    TapMechanic(0);
    RunFor(kShot);
    EXPECT_EQ(FlowersLeft(), flowers - 1) << "the tap while the arm was out shot nothing";

    for (int shot = 1; shot < flowers; ++shot) {
        SCOPED_TRACE(shot);
        ASSERT_EQ(completions, 0);
        TapMechanic(0);
        RunFor(kShot);
    }
    ExpectOneCompletionAfter({{}, 1.f});
    EXPECT_FALSE(Object("Art/head")->GetSceneObject()->ActiveSelf());
    const float stopped = SwingAngle();
    RunFor(1.f);
    EXPECT_FLOAT_EQ(SwingAngle(), stopped) << "the swing stops at the seventh flower";
}

} // namespace ClawLevelTest
