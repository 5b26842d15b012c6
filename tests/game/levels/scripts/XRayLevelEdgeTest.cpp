// The x-ray lens's edge cases on shipped levels: sweeps, holds, the guard and the two fades.
#include "engine/sprites/SpriteRenderer.h"
#include "tests/game/levels/scripts/ShippedLevelFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Its helpers read `level`, so a test has to call `Play` successfully before using them.
class XRayLevelEdge : public testing_support::ShippedLevelTest {
protected:
    // Looks only under the level's "Art" object and gives an empty reference when no object has
    // that name.
    engine::Ref<engine::SpriteRenderer> Sprite(const std::string& name) {
        const auto object = level->GetTransform()->Find("Art/" + name);
        return object ? object->GetSceneObject()->GetComponent<engine::SpriteRenderer>()
                      : engine::Ref<engine::SpriteRenderer>();
    }
    /// Off the target, beside it.
    engine::Vector2 Beside() const { return {HintEnd().x + 450.f, HintEnd().y}; }
};

TEST_F(XRayLevelEdge, SweepingTheLensAcrossTheTargetCompletesNothing) {
    ASSERT_TRUE(Play("LV_3"));
    const auto cover = Sprite("Cover");
    ASSERT_TRUE(cover);
    // `Drag` keeps the finger down, so the lens touches the target here without being released on
    // it.
    Drag(PositionOf(Mechanic()), HintEnd());
    MoveTo(Beside());
    Release(Beside());
    RunFor(1.5f); // the timer the touch started runs out with no target touched
    EXPECT_EQ(completions, 0);
    // An opaque cover and animation 0 show that the reveal did not start either, beyond the
    // missing completion.
    EXPECT_FLOAT_EQ(cover->GetColor().a, 1.f);
    EXPECT_EQ(CurrentAnimation(), 0);
}

TEST_F(XRayLevelEdge, HeldOnTheTargetTheLensCompletesAfterOneSecond) {
    ASSERT_TRUE(Play("LV_126"));
    Drag(PositionOf(Mechanic()), HintEnd());
    // The two waits bracket the one-second mark: nothing at 0.8 seconds, completed by 1.2.
    RunFor(0.8f);
    EXPECT_EQ(completions, 0);
    RunFor(0.4f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(CurrentAnimation(), 1);
}

TEST_F(XRayLevelEdge, ACallbackRunWhileTheLensTouchesNoTargetChangesNothing) {
    ASSERT_TRUE(Play("LV_126"));
    const auto cover = Sprite("Cover");
    Drag(PositionOf(Mechanic()), HintEnd());
    MoveTo(Beside()); // still held: the pending completion runs with no target touched
    RunFor(1.5f);
    EXPECT_EQ(completions, 0);
    EXPECT_FLOAT_EQ(cover->GetColor().a, 1.f);
    // The level's first passive trigger has to stay active as well when the callback finds no
    // target.
    EXPECT_TRUE(level->PassiveTriggers.at(0)->GetSceneObject()->ActiveSelf());
}

struct FadeCase {
    const char* level;
    /// The fade starts from opaque white (fade out) rather than the cover's own colour.
    bool fromWhite;
    // Length of the fade; the test waits 0.1 seconds longer before expecting full transparency.
    float seconds;
};

class XRayCoverFade : public XRayLevelEdge, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(XRayCoverFade, FadeOutStartsFromOpaqueWhiteAndFadeKeepsTheCoversColour) {
    const auto& c = GetParam();
    ASSERT_TRUE(Play(c.level));
    const auto cover = Sprite("Cover");
    // Red at alpha 0.8 tells the two fades apart: green reads 1 if the fade began from white and 0
    // if the cover kept its own colour.
    cover->SetColor({1.f, 0.f, 0.f, 0.8f});
    FollowHint();
    ASSERT_EQ(completions, 1);
    // Read straight after the release, before more time is run, so the cover must still be partly
    // visible.
    EXPECT_FLOAT_EQ(cover->GetColor().g, c.fromWhite ? 1.f : 0.f);
    EXPECT_GT(cover->GetColor().a, 0.f);
    RunFor(c.seconds + 0.1f);
    EXPECT_FLOAT_EQ(cover->GetColor().a, 0.f);
    // A faded cover is transparent but its object stays active, unlike the further covers below,
    // which are switched off.
    EXPECT_TRUE(cover->GetSceneObject()->ActiveSelf());
}

// The alpha is therefore read 1.1 seconds after the release on LV_293 and 0.6 seconds after it on
// LV_329.
INSTANTIATE_TEST_SUITE_P(Levels, XRayCoverFade,
                         ::testing::Values(FadeCase{"LV_293", true, 1.f},
                                           FadeCase{"LV_329", false, 0.5f}));

// A level and the names of two more cover objects under its "Art", besides the one that fades.
struct FurtherCovers {
    const char* level;
    const char* first;
    const char* second;
};

class XRayFurtherCovers : public XRayLevelEdge,
                          public ::testing::WithParamInterface<FurtherCovers> {};

TEST_P(XRayFurtherCovers, RevealingSwitchesOffTheFurtherCovers) {
    const auto& c = GetParam();
    ASSERT_TRUE(Play(c.level));
    // Active before the reveal, so its inactive state afterwards is a result of following the
    // hint.
    ASSERT_TRUE(Sprite(c.first)->GetSceneObject()->ActiveSelf());
    FollowHint();
    ASSERT_EQ(completions, 1);
    // Checked with no time run after the completion: these covers go at once, not by a fade.
    EXPECT_FALSE(Sprite(c.first)->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(Sprite(c.second)->GetSceneObject()->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Levels, XRayFurtherCovers,
                         ::testing::Values(FurtherCovers{"LV_277", "coverMan", "coverWoman"},
                                           FurtherCovers{"LV_344", "Cover2", "Cover3"}));

} // namespace
