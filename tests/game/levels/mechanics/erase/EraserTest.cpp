/*
 * Exercises the eraser mechanic by stroking a scratch card until the erased share, as measured by
 * the meter, passes a threshold and sets off the completion. The fixture builds cover, card, meter
 * and eraser by hand, and each test then starts the eraser through one of three initializers:
 * full, part or fake. The strokes are laid out on the card's grid so that they erase known
 * fractions, which lets the tests compare shares exactly. Completions, delays and the current
 * animation are read from the base fixture, while the action callbacks count in the fixture's own
 * counter.
 */
#include "game/levels/mechanics/erase/Eraser.h"

#include "engine/extras/scratch/EraseProgress.h"
#include "engine/extras/scratch/ScratchCard.h"
#include "engine/input/Camera.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/sprites/SpriteRenderer.h"
#include "game/levels/mechanics/MechanicExtras.h"
#include "tests/support/DrawEraseTapFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

/// A 640 x 640 cover at (200, -100) and an eraser whose scratch card is off in the asset, with
/// its sprite card on a child of its own. Over the cover the card's grid cells are 10 units
/// wide, so one column stroke with the default brush (radius 40) erases 8 of the 64 columns.
class EraserMechanic : public testing_support::MechanicLevelTest {
protected:
    // Lies off the origin, so a surface left at the origin would fail the position checks, and
    // each stroke has to add this centre to its offset.
    static constexpr Vector2 kCoverCentre{200, -100};
    // Equals 48 / 64, which a float holds exactly, so a test can stand right on the threshold and
    // compare with equality.
    static constexpr float kThreshold = 0.75f;
    static constexpr float kDelay = 1.25f;
    static constexpr int kCompletionAnimation = 2;

    void SetUp() override {
        MechanicLevelTest::SetUp();
        auto coverObject = SceneObject::Create("Cover", level->GetTransform());
        coverObject->GetTransform()->SetPosition(Vector3(kCoverCentre));
        cover = coverObject->AddComponent<engine::SpriteRenderer>();
        cover->SetSprite({"Cover", {640, 640}});

        // The object stays inactive until its references are filled in, so the eraser is first
        // activated with its extras, card and meter already set.
        auto object = MakeInactive("Eraser_0", mechanics);
        auto pointer = SceneObject::Create("EraserSprite", object->GetTransform());
        auto extras = pointer->AddComponent<game::MechanicExtras>();
        extras->itemSprite = pointer->AddComponent<engine::SpriteRenderer>();
        auto cardObject = SceneObject::Create("ScratchCard", object->GetTransform());
        cardObject->SetActive(false);
        auto spriteCard = SceneObject::Create("SpriteCard", cardObject->GetTransform());
        surface = spriteCard->AddComponent<engine::SpriteRenderer>();
        card = cardObject->AddComponent<engine::ScratchCard>();
        card->SetSurface(surface);
        // Goes on the same object as the card, because the meter measures the card it finds there.
        meter = cardObject->AddComponent<engine::EraseProgress>();
        eraser = object->AddComponent<game::Eraser>();
        eraser->MechanicExtras = extras;
        eraser->scratchCard = card;
        eraser->eraseMeter = meter;
        object->SetActive(true);
        StartLevel();
    }

    /// Six column strokes side by side: 48 of the 64 columns, exactly three quarters.
    void EraseThreeQuarters() {
        // The strokes run at -280, -200, -120, -40, 40 and 120. Each clears 40 units to either
        // side, so together they clear offsets -320 to 160 without gap or overlap and leave the
        // last 16 columns covered.
        for (float x = -280; x <= 120; x += 80) Column(x);
    }
    void Column(float x) {
        // The ends lie 80 units beyond the cover's edges at 320, twice the brush radius, so the
        // round ends of the stroke fall outside and the columns are cleared over their full
        // height.
        Stroke({{kCoverCentre.x + x, kCoverCentre.y + 400},
                {kCoverCentre.x + x, kCoverCentre.y - 400}});
    }
    /// Erases the one cell whose centre is at the offset from the cover's centre.
    void Cell(Vector2 offset) {
        // A radius of 1 around a cell's centre stays inside that 10 unit cell. The default radius
        // has to come back afterwards, or later column strokes would no longer erase 8 columns.
        card->SetBrushRadius(1.f);
        Stroke({kCoverCentre + offset});
        card->SetBrushRadius(engine::ScratchCard::kDefaultBrushRadius);
    }

    Ref<engine::SpriteRenderer> cover;
    Ref<engine::SpriteRenderer> surface;
    Ref<engine::ScratchCard> card;
    Ref<engine::EraseProgress> meter;
    Ref<game::Eraser> eraser;
    int actions = 0;
};

TEST_F(EraserMechanic, SetUpPutsTheScratchSurfaceInTheCoversPlace) {
    eraser->InitializeForEraser(RootRef(), kThreshold, cover, kDelay, nullptr,
                                kCompletionAnimation);
    EXPECT_TRUE(card->GetCamera() == engine::Camera::Main());
    // The surface moves out from under the card's object. That is why it can still be seen fading
    // after a completion has switched the card off.
    EXPECT_TRUE(surface->GetTransform()->Parent() == cover->GetTransform());
    EXPECT_EQ(surface->GetTransform()->Position(), Vector3(kCoverCentre));
    EXPECT_EQ(surface->GetSprite().size, cover->GetSprite().size);
    EXPECT_FALSE(cover->Enabled()) << "the surface shows the cover now";
    // The fixture created this object switched off, so the initializer must have switched it on.
    EXPECT_TRUE(card->GetSceneObject()->ActiveSelf());
}

TEST_F(EraserMechanic, EraserSpriteFollowsTheFingerOneHundredUnitsAbove) {
    eraser->InitializeForEraser(RootRef(), kThreshold, cover, kDelay, nullptr,
                                kCompletionAnimation);
    auto pointer = eraser->MechanicExtras;
    Press(kCoverCentre);
    MoveTo(kCoverCentre + Vector2{30, -50});
    // The finger is at offset (30, -50) and the sprite 100 units higher, which gives (30, 50).
    EXPECT_EQ(pointer->GetTransform()->Position(), Vector3(kCoverCentre + Vector2{30, 50}));
    Release(kCoverCentre + Vector2{30, -50});
    EXPECT_FALSE(pointer->itemSprite->Enabled()) << "hidden on release";
}

TEST_F(EraserMechanic, CompletesOnlyAboveTheThreshold) {
    eraser->InitializeForEraser(
        RootRef(), kThreshold, cover, kDelay, [this] { ++actions; }, kCompletionAnimation);
    EraseThreeQuarters();
    // An assertion rather than an expectation: the checks below mean something only if the share
    // is exactly 0.75, because they show that the comparison is strict.
    ASSERT_EQ(card->ErasedShare(), kThreshold);
    EXPECT_EQ(completions, 0) << "at the threshold nothing happens";
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(CurrentAnimation(), 0);

    // The cell in the top right corner, spanning offsets 310 to 320, lies in the part the six
    // strokes left covered. One more cell is enough to pass the threshold.
    Cell({315, 315});
    EXPECT_GT(card->ErasedShare(), kThreshold);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(delays, std::vector<float>{kDelay});
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(CurrentAnimation(), kCompletionAnimation);
    EXPECT_FALSE(card->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(eraser->MechanicExtras->GetSceneObject()->ActiveSelf());

    RunFor(0.5f);
    EXPECT_NEAR(surface->GetColor().a, 0.f, 1e-4) << "what is left of the cover fades away";
}

TEST_F(EraserMechanic, TheMeterIsItsOwnFieldAndAnEraserWithoutOneNeverCompletes) {
    eraser->InitializeForEraser(RootRef(), kThreshold, cover, kDelay, nullptr,
                                kCompletionAnimation);
    EXPECT_FALSE(meter->HasReported());
    EXPECT_EQ(meter->Card(), card) << "the meter measures the card on its object";
    EraseThreeQuarters();
    Cell({315, 315});
    EXPECT_TRUE(meter->HasReported()) << "the meter ran the threshold's action";
    EXPECT_EQ(completions, 1);

    // The second eraser gets a card but no meter. Initializing it has to log the problem once and
    // return, not fail on the empty reference.
    auto other = MakeInactive("Eraser_1", mechanics);
    auto bare = other->AddComponent<game::Eraser>();
    bare->scratchCard = card;
    other->SetActive(true);
    bare->InitializeForEraser(
        RootRef(), kThreshold, cover, kDelay, [this] { ++actions; }, kCompletionAnimation);
    EXPECT_EQ(Log().Count("Eraser_1: an eraser without an erase meter"), 1);
}

TEST_F(EraserMechanic, CompletesOnceWhateverIsErasedAfterwards) {
    eraser->InitializeForEraser(
        RootRef(), 0.1f, cover, kDelay, [this] { ++actions; }, 1);
    // Eight of 64 columns are 0.125, so this first stroke already passes the threshold of 0.1.
    Column(0);
    Column(-200);
    EXPECT_EQ(completions, 1);
    // Completion switched the card off. Reviving switches it on again, so the next stroke tests
    // that the completion itself cannot repeat, not merely that an inactive card ignores strokes.
    eraser->Revive(true);
    Column(200);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(actions, 1);
}

TEST_F(EraserMechanic, PartEraserOnlyRunsItsActionAndStopsScratching) {
    eraser->InitializeForEraserPart(
        RootRef(), kThreshold, cover, kDelay, [this] { ++actions; }, kCompletionAnimation);
    EraseThreeQuarters();
    EXPECT_EQ(actions, 0);
    Cell({315, 315});
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(completions, 0) << "the level decides when every part is done";
    EXPECT_EQ(CurrentAnimation(), 0);
    EXPECT_FALSE(level->IsLevelComplete());

    float share = card->ErasedShare();
    // This stroke spans offsets 160 to 240, which EraseThreeQuarters left covered. The share would
    // rise if the card still took strokes, so an equal share proves that it does not.
    Column(200);
    EXPECT_EQ(card->ErasedShare(), share) << "the cover is no longer scratchable";
}

TEST_F(EraserMechanic, FakeEraserScratchesButNeverFires) {
    eraser->InitializeForFake(
        RootRef(), kThreshold, cover, kDelay, [this] { ++actions; }, kCompletionAnimation);
    // Eight strokes from -280 to 280 clear all 64 columns, so even a share of 1 fires nothing.
    for (float x = -280; x <= 280; x += 80) Column(x);
    EXPECT_EQ(card->ErasedShare(), 1.f);
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(card->GetSceneObject()->ActiveSelf());
}

TEST_F(EraserMechanic, EnableDisableAndReviveSwitchTheCardAndTheEraserSprite) {
    eraser->InitializeForEraser(RootRef(), kThreshold, cover, kDelay, nullptr,
                                kCompletionAnimation);
    auto pointerObject = eraser->MechanicExtras->GetSceneObject();
    eraser->Revive(false);
    EXPECT_FALSE(card->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(pointerObject->ActiveSelf());
    EXPECT_EQ(surface->GetColor().a, 1.f) << "reviving fades nothing";
    eraser->Revive(true);
    EXPECT_TRUE(card->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(pointerObject->ActiveSelf());

    eraser->Disable();
    EXPECT_FALSE(card->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(pointerObject->ActiveSelf());
    // Enable is not the mirror of Disable: Disable switches off both card and sprite, while Enable
    // restores the card alone. Revive(true) is the call that brings back both.
    eraser->Enable();
    EXPECT_TRUE(card->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(pointerObject->ActiveSelf()) << "enabling brings back only the card";
}

TEST_F(EraserMechanic, PublishesTheEraserType) {
    std::vector<int> published;
    // Declared after the vector it writes to, so it is destroyed first and the callback cannot
    // outlive its target.
    engine::ScopedSubscription types(Hub().OnPublishMechanicType,
                                     [&](int type) { published.push_back(type); });
    eraser->InitializeForFake(RootRef(), kThreshold, cover, kDelay, nullptr, 1);
    EXPECT_EQ(published, std::vector<int>{1});
}

} // namespace
