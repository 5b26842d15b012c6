// Level_590's tiles on its shipped asset: a tile counts as upright up to 30 degrees and a full
// turn reads as upright; a click on a turning tile is ignored, one after the turn is not.
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "tests/game/levels/scripts/ShippedLevelFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace TurningTilesLevelTest {

class TurningTiles : public testing_support::ShippedLevelTest {
protected:
    static constexpr float kTurn = 0.5f;

    void SetUp() override {
        ShippedLevelTest::SetUp();
        ASSERT_TRUE(Play("LV_590"));
        ASSERT_GE(level->Mechanics.size(), 2u);
    }
    engine::Ref<engine::Transform> Tile(std::size_t i) const { return Mechanic(i)->GetTransform(); }
    float Angle(std::size_t i) const { return Tile(i)->LocalEulerAngles().z; }
    /// Every tile upright but tile 0, which stands at `degrees`.
    void StandAllUprightBut0At(float degrees) {
        for (std::size_t i = 0; i < level->Mechanics.size(); ++i)
            Tile(i)->SetLocalEulerAngles({0.f, 0.f, i == 0 ? degrees : 0.f});
    }
};

TEST_F(TurningTiles, ATileThirtyDegreesOffAfterItsTurnCountsAsUpright) {
    StandAllUprightBut0At(300.f);
    TapMechanic(0);
    RunFor(kTurn + 0.1f);
    EXPECT_NEAR(Angle(0), 30.f, 1e-2f);
    ExpectOneCompletionAfter({{}, 1.f});
    EXPECT_FALSE(Tile(0)->GetSceneObject()->ActiveSelf()) << "the tiles go at the end";
}

TEST_F(TurningTiles, ATilePastThirtyDegreesDoesNotCount) {
    StandAllUprightBut0At(301.f);
    TapMechanic(0);
    RunFor(kTurn + 0.1f);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(Tile(0)->GetSceneObject()->ActiveSelf());
}

TEST_F(TurningTiles, AFullTurnCountsAsUpright) {
    StandAllUprightBut0At(270.f);
    TapMechanic(0);
    RunFor(kTurn + 0.1f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TurningTiles, AClickDuringATurnIsIgnoredAndOneAfterItTurnsAgain) {
    StandAllUprightBut0At(180.f);
    Tile(1)->SetLocalEulerAngles({0.f, 0.f, 90.f});
    TapMechanic(1);
    RunFor(0.1f);
    TapMechanic(1);
    RunFor(kTurn + 0.1f);
    EXPECT_NEAR(Angle(1), 180.f, 1e-2f) << "the second click came during the turn";
    TapMechanic(1);
    RunFor(kTurn + 0.1f);
    EXPECT_NEAR(Angle(1), 270.f, 1e-2f) << "a finished turn does not block the next";
    EXPECT_EQ(completions, 0);
}

} // namespace TurningTilesLevelTest
