/*
 * Drives one x-ray lens over one hidden target and checks both ways of completing: a release on
 * the target, and a hold of about a second. The fixture creates target and lens, starts the level
 * and only then initialises the lens, so a test begins with a lens ready to drag and reads the
 * results from the recorded completions and delays.
 */
#include "game/levels/mechanics/xray/XRay.h"

#include "engine/object/SceneObject.h"
#include "engine/sprites/SpriteRenderer.h"
#include "game/levels/mechanics/MechanicExtras.h"
#include "tests/support/MechanicsFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr engine::Vector2 kLensAt{0, -300};
constexpr engine::Vector2 kHiddenAt{100, 250};

class XRayLens : public testing_support::DragLevelTest {
protected:
    void SetUp() override {
        DragLevelTest::SetUp();
        target = AddTarget("Hidden", kHiddenAt, {60, 60});
        lens = AddItem<game::XRay>("XRay_0", kLensAt);
        lens->MechanicExtras = ExtrasOf(lens); // the lens takes its extras from the asset
        StartLevel();
        // The 3 seconds given here come back unchanged as the one entry of `delays`.
        lens->InitializeForDefault(
            RootRef(), [this] { ++actions; }, -1, 3.f);
    }

    engine::Ref<engine::BoxCollider> target;
    engine::Ref<game::XRay> lens;
    int actions = 0;
};

TEST_F(XRayLens, FoundItHidesItselfAndCompletesTheLevel) {
    EXPECT_TRUE(lens->MechanicExtras->itemSprite->Enabled());
    PickAndMove(lens, kHiddenAt);
    Release(FingerFor(kHiddenAt));
    EXPECT_FALSE(lens->MechanicExtras->itemSprite->Enabled()) << "the lens hides itself";
    EXPECT_EQ(CurrentAnimation(), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(delays, std::vector<float>{3.f});
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(lens->IsMechanicComplete);
    EXPECT_FALSE(target->GetSceneObject()->ActiveSelf());
}

TEST_F(XRayLens, HeldOverTheHiddenThingItCompletesAfterOneSecond) {
    PickAndMove(lens, kHiddenAt);
    // No release is made, so only the hold can complete the level; 1.05 is just past the second.
    RunFor(1.05f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(lens->MechanicExtras->itemSprite->Enabled());
}

TEST_F(XRayLens, PublishesTheXRayType) {
    std::vector<int> published;
    Hub().OnPublishMechanicType.Subscribe([&](int type) { published.push_back(type); });
    // SetUp has already initialised the lens before this subscription, so a second initialisation
    // is needed for the subscriber to hear the type.
    lens->InitializeForDefault(RootRef(), nullptr, -1, 3.f);
    EXPECT_EQ(published, std::vector<int>{2});
}

} // namespace
