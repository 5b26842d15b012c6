// The LV levels built on the sandbox templates, on their shipped assets: their table rows and
// what each adds to its template (the puzzle pictures of the silhouette fills, the single drop
// that switches the picture instead of showing it).
#include "engine/audio/AudioRecorder.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/sprites/SpriteRenderer.h"
#include "game/levels/scripts/common/SilhouetteLevel.h"
#include "game/levels/scripts/common/SingleDropFadeLevel.h"
#include "tests/game/levels/scripts/sb/SandboxLevelFixture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace SandboxLevelsTest {

using testing_support::Dr;
using testing_support::kAllCues;

// Transcribed from the level tables, not from the scripts or the manifests.
const std::vector<SandboxRow> kLvSandboxLevels = {
    // Silhouette fills: LV_227 finishes on the sixth placement and plays the picture;
    // LV_311 on the fourth, switching the picture to animation 1. Both complete 1 s after the
    // last placement with 2 s and every cue played.
    {"LV_227", {Dr(5), Dr(0), Dr(3), Dr(1), Dr(4), Dr(2)}, {{}, 2.f}, 0, kAllCues},
    {"LV_311", {Dr(2), Dr(0), Dr(3), Dr(1)}, {{}, 2.f}, 1, kAllCues},
    // One drop switches to animation 1 and completes after 1 s; LV_363 plays every cue.
    {"LV_236", {Dr(0)}, {{}, 1.f}, 1, {}},
    {"LV_363", {Dr(0)}, {{}, 1.f}, 1, kAllCues},
};

INSTANTIATE_TEST_SUITE_P(LvRows, SandboxLevel, ::testing::ValuesIn(kLvSandboxLevels),
                         [](const auto& row) { return std::string(row.param.name); });

/// A silhouette fill of the LV series and its puzzle pictures.
class LvSilhouette : public testing_support::ShippedLevelTest {
protected:
    const game::SilhouetteFields& Level() const { return *level.As<game::SilhouetteFields>(); }
    bool PictureShown(std::size_t piece) const {
        return Level().puzzleSprites.at(piece)->GetSceneObject()->ActiveSelf();
    }
    bool PieceShown(std::size_t piece) const {
        return Level().Drags.at(piece)->GetSceneObject()->ActiveSelf();
    }
};

TEST_F(LvSilhouette, Lv227FinishesOnlyOnTheSixthPlacementAndClearsPiecesAndPicturesTogether) {
    ASSERT_TRUE(Play("LV_227"));
    for (std::size_t piece = 0; piece < 5; ++piece) {
        SCOPED_TRACE(piece);
        EXPECT_FALSE(PictureShown(piece));
        DragAlongHint(piece);
        RunFor(1.2f);
        EXPECT_TRUE(PictureShown(piece)) << "a placed piece shows its picture";
    }
    RunFor(2.f);
    EXPECT_EQ(completions, 0) << "five placements do not finish";
    const auto silhouette = Level().Silhouette;
    EXPECT_EQ(silhouette->GetColor().a, 1.f);

    DragAlongHint(5);
    RunFor(0.5f);
    EXPECT_LT(silhouette->GetColor().a, 1.f) << "the silhouette fades";
    EXPECT_TRUE(PieceShown(5));
    EXPECT_TRUE(PictureShown(5));
    RunFor(0.6f);
    ASSERT_EQ(completions, 1);
    for (std::size_t piece = 0; piece < 6; ++piece) {
        EXPECT_FALSE(PieceShown(piece));
        EXPECT_FALSE(PictureShown(piece));
    }
    EXPECT_TRUE(level->Skeleton_0->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(level->Skeleton_0->TimeScale(), 1.f);
}

TEST_F(LvSilhouette, Lv311PausesASecondWithItsPiecesInPlaceThenAnimationOneTakesOver) {
    ASSERT_TRUE(Play("LV_311"));
    for (std::size_t piece = 0; piece < 4; ++piece) {
        DragAlongHint(piece);
        RunFor(0.2f);
        if (piece < 3) RunFor(1.f);
    }
    // Placed on release: sorting order 3, then lowered by one as the release ends.
    const auto part = Level().Drags.at(3)->GetTransform()->GetChild(0);
    EXPECT_EQ(part->GetSceneObject()->GetComponent<engine::SpriteRenderer>()->SortingOrder(), 2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(CurrentAnimation(), 0);
    for (std::size_t piece = 0; piece < 4; ++piece) {
        EXPECT_TRUE(PieceShown(piece));
        EXPECT_TRUE(PictureShown(piece));
    }
    RunFor(0.9f);
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(CurrentAnimation(), 1);
    for (std::size_t piece = 0; piece < 4; ++piece) {
        EXPECT_FALSE(PieceShown(piece));
        EXPECT_FALSE(PictureShown(piece));
    }
}

TEST_F(LvSilhouette, APieceOnAnotherPiecesPlaceFliesBackWithoutItsPicture) {
    ASSERT_TRUE(Play("LV_227"));
    const auto start = PositionOf(Mechanic(0));
    Drag(start, HintEnd(2));
    Release(HintEnd(2));
    RunFor(1.5f);
    EXPECT_EQ(level->CounterCurrentLevel, 0);
    EXPECT_FALSE(PictureShown(0));
    EXPECT_FALSE(PictureShown(2));
    EXPECT_NEAR(engine::Vector2::Distance(PositionOf(Mechanic(0)), start), 0.f, 1.f);
}

/// LV_236 or LV_363: one item, its sprites, and the picture that stays shown.
class LvSingleDrop : public testing_support::ShippedLevelTest,
                     public ::testing::WithParamInterface<const char*> {
protected:
    bool SpritesOpaque() const {
        for (const auto& sprite : level.As<game::SingleDropFadeFields>()->SpriteRenderers) {
            if (sprite->GetColor().a != 1.f) return false;
        }
        return true;
    }
};

TEST_P(LvSingleDrop, AReleaseAwayFromTheTargetReturnsTheItemAndFadesNothing) {
    ASSERT_TRUE(Play(GetParam()));
    RunFor(0.5f);
    EXPECT_TRUE(level->Skeleton_0->GetSceneObject()->ActiveSelf()) << "the picture stays shown";
    const auto start = PositionOf(Mechanic(0));
    Drag(start, start + engine::Vector2{300.f, 300.f});
    Release(start + engine::Vector2{300.f, 300.f});
    RunFor(1.5f);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(SpritesOpaque());
    EXPECT_TRUE(Mechanic(0)->GetSceneObject()->ActiveSelf());
    EXPECT_NEAR(engine::Vector2::Distance(PositionOf(Mechanic(0)), start), 0.f, 1.f);
}

TEST_P(LvSingleDrop, AReleaseOnTheTargetCompletesOnceAndTheTimedReportFindsTheItemGone) {
    ASSERT_TRUE(Play(GetParam()));
    DragAlongHint(0);
    RunFor(0.1f);
    ASSERT_EQ(completions, 1);
    EXPECT_NEAR(delays.front(), 1.f, 1e-4f);
    EXPECT_FALSE(Mechanic(0)->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(CurrentAnimation(), 1);
    RunFor(0.3f);
    for (const auto& sprite : level.As<game::SingleDropFadeFields>()->SpriteRenderers) {
        EXPECT_EQ(sprite->GetColor().a, 0.f) << "faded away within 0.25 s";
    }
    RunFor(1.5f);
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, LvSingleDrop, ::testing::Values("LV_236", "LV_363"));

TEST_F(LvSilhouette, Lv363StartsItsCuesAtTheDrop) {
    ASSERT_TRUE(PlayNamingCueClips("LV_363"));
    RunFor(2.f);
    EXPECT_TRUE(CuesRequested().empty()) << "no cue before the drop";
    DragAlongHint(0);
    RunFor(0.1f);
    EXPECT_TRUE(CuesRequested().empty()) << "each cue waits its own frames from the drop";
    RunFor(0.5f);
    EXPECT_EQ(CuesRequested(), (testing_support::Cues{0, 1}));
}

} // namespace SandboxLevelsTest

namespace SandboxLevelsTest {

/// LV_328 or LV_390: the machine object shown only while it runs, the tool's still picture
/// otherwise.
struct LvShavingCase {
    const char* name;
    const char* stillPicture;
    /// The sprite the finish fades, and the one it leaves.
    const char* faded;
    int finishAnimation;
};

class LvShaving : public ShavingTool, public ::testing::WithParamInterface<LvShavingCase> {
protected:
    void SetUp() override {
        ShavingTool::SetUp();
        Start(GetParam().name);
    }
    engine::Ref<engine::SceneObject> Still() const {
        return level->GetTransform()
            ->Find(std::string("Art/") + GetParam().stillPicture)
            ->GetSceneObject();
    }
};

TEST_P(LvShaving, OnAZoneTheMachineShowsAndTheStillPictureGoesOffItTheySwapBack) {
    EXPECT_FALSE(MachineObject()->ActiveSelf());
    EXPECT_TRUE(Still()->ActiveSelf());
    PartTo(Zone(0));
    EXPECT_TRUE(MachineObject()->ActiveSelf());
    EXPECT_FALSE(Still()->ActiveSelf());
    EXPECT_EQ(Machine(), 0) << "the machine's animations are not switched";
    RunFor(0.55f);
    EXPECT_EQ(Masks(), 5);
    PartTo(kOff);
    EXPECT_FALSE(MachineObject()->ActiveSelf());
    EXPECT_TRUE(Still()->ActiveSelf());
}

TEST_P(LvShaving, FinishesTwoSecondsAfterTheFirstQualifyingMaskWithItsOwnAnimation) {
    StrokeThroughEveryZone();
    ReleaseAndExpectTheFinish();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(tool->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(CurrentAnimation(), GetParam().finishAnimation);
    RunFor(1.f);
    const auto faded = level->GetTransform()->Find(std::string("Art/") + GetParam().faded);
    EXPECT_EQ(faded->GetSceneObject()->GetComponent<engine::SpriteRenderer>()->GetColor().a, 0.f);
}

INSTANTIATE_TEST_SUITE_P(Levels, LvShaving,
                         ::testing::Values(LvShavingCase{"LV_328", "shovel", "Leg", 2},
                                           LvShavingCase{"LV_390", "machineSprite", "Hair", 3}),
                         [](const auto& c) { return std::string(c.param.name); });

using LvShavingSound = ShavingTool;

TEST_F(LvShavingSound, Lv328sMachineMakesNoSoundOfItsOwn) {
    Start("LV_328");
    PartTo(Zone(0));
    RunFor(4.5f);
    EXPECT_TRUE(engine::AudioRecorder::Current().PlaysOf("Audios/Levels/ShavingMachine").empty());
}

TEST_F(LvShavingSound, Lv390PlaysTheMachineClipOnEntryAndEveryTwoSecondsButNeverCueZero) {
    Start("LV_390");
    const auto machine = [] {
        return engine::AudioRecorder::Current().PlaysOf("Audios/Levels/ShavingMachine").size();
    };
    PartTo(Zone(0));
    EXPECT_EQ(machine(), 1u) << "at once";
    RunFor(1.9f);
    EXPECT_EQ(machine(), 1u);
    RunFor(0.2f);
    EXPECT_EQ(machine(), 2u);
    RunFor(2.f);
    EXPECT_EQ(machine(), 3u);
    // Cue 0 of the asset is clip 0: asked for at each entry, cut by the machine's restart.
    PartTo(kOff);
    PartTo(Zone(1));
    RunFor(1.f);
    EXPECT_TRUE(engine::AudioRecorder::Current().PlaysOf("Audios/Levels/Pop").empty());
}

} // namespace SandboxLevelsTest
