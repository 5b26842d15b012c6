// The "SB" sandbox levels on their shipped assets, solved move by move, each with its
// completion delay and the animation current when the next-level panel appears.
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/skeleton/MeshRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/math/Random.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/scripts/common/RoadsLevel.h"
#include "game/levels/scripts/common/SilhouetteLevel.h"
#include "tests/game/levels/scripts/sb/SandboxLevelFixture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace SandboxLevelsTest {

using testing_support::Cues;
using testing_support::TableDelay;

using testing_support::Dr;
using testing_support::Move;
using testing_support::T;
using testing_support::Tr;

// Transcribed from the level tables, not from the scripts or the manifests.
const std::vector<SandboxRow> kSandboxLevels = {
    // Petal taps: the sixth press is even (animation 2) and plays cues 3, 1 and 2.
    {"SB_3", {T(0), T(1), T(2), T(3), T(4), T(5)}, {{}, 1.f}, 2, {0, 1, 2, 3}},
    {"SB_4", {T(0), T(1), T(2), T(3), T(4)}, {{}, 1.f}, 2, {}},
    // One tap pressed three times.
    {"SB_5", {T(0), T(0), T(0)}, {{}, 1.f}, 8, {0}},
    // Cues 4 and 5 of SB_10's asset play clips 2 and 3.
    {"SB_10", {T(0), T(0), T(0)}, {{}, 4.f}, 8, {0, 1, 2, 3}},
    // Tap sets.
    {"SB_8", {T(2), T(0), T(1)}, {{}, 2.f}, 2, {0}},
    {"SB_14", {T(1), T(0), T(2)}, {{}, 5.f}, 4, {0}},
    // Silhouette fill: the fourth placement finishes, whatever the number of pieces. The
    // fade-in form completes at once with 1 s; SB_6's picture, paused since the opening, plays.
    {"SB_6", {Dr(2), Dr(0), Dr(4), Dr(1)}, {{}, 1.f}, 0, {}},
    {"SB_7", {Dr(0), Dr(1), Dr(2), Dr(3)}, {{}, 1.f}, 0, {}},
    {"SB_17", {Dr(3), Dr(2), Dr(1), Dr(0)}, {{}, 1.f}, 0, {}},
    // The snap-in form completes 1 s after the fourth placement with 2 s, every cue played.
    {"SB_15", {Dr(0), Dr(1), Dr(2), Dr(3)}, {{}, 2.f}, 0, {0, 1}},
    {"SB_18", {Dr(1), Dr(0), Dr(3), Dr(2)}, {{}, 2.f}, 0, {0}},
    // Other drags: SB_1's steps in turn, completing with the length of animation 3; SB_16's
    // named targets in any order; SB_2's one drop.
    {"SB_1", {Dr(0), Dr(1), Dr(2)}, {{3}}, 3, {0}},
    {"SB_16", {Dr(2), Dr(0), Dr(1)}, {{}, 1.f}, 0, {}},
    {"SB_2", {Dr(0)}, {{}, 2.f}, 0, {}},
    // One stroke through exactly seven targets.
    {"SB_12", {Tr(0)}, {{}, 2.f}, 0, {}},
    {"SB_20", {Tr(0)}, {{1, 2}, 0.5f}, 2, {}},
    // Rotating roads: the asset starts them at 90, 180, 0 and 270 degrees.
    {"SB_13", {T(0), T(1), T(1), T(3), T(3), T(3)}, {{}, 4.f}, 1, {}},
    {"SB_19", {T(0), T(1), T(1), T(3), T(3), T(3)}, {{}, 4.f}, 2, {}},
};

TEST_P(SandboxLevel, ItsMovesCompleteItOnceWithItsRowsDelayAndFinalAnimation) {
    const auto& row = GetParam();
    ASSERT_TRUE(PlayNamingCueClips(row.name));
    EXPECT_EQ(RegisteredName(), row.name);
    RunFor(1.f); // past the openings that hold the taps back

    SolveWith(row.moves, kBetweenMoves, kCompletionWithin);
    if (HasFatalFailure()) return;
    ASSERT_EQ(completions, 1);
    ASSERT_EQ(delays.size(), 1u);
    EXPECT_NEAR(delays.front(), Evaluate(row.delay), 1e-4f);

    RunFor(delays.front() + kPanelAfterDelay + 0.05f);
    EXPECT_EQ(CurrentAnimation(), row.animation);
    EXPECT_EQ(CuesRequested(), Union({}, row.cues));
}

INSTANTIATE_TEST_SUITE_P(Rows, SandboxLevel, ::testing::ValuesIn(kSandboxLevels),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(RoadTile, LiesStraightStrictlyAbove295OrBelow5DegreesTakenIn0To360) {
    struct Case {
        float z;
        bool straight;
    };
    for (const auto& [z, straight] : std::vector<Case>{{0.f, true},
                                                       {4.99f, true},
                                                       {5.f, false},
                                                       {90.f, false},
                                                       {295.f, false},
                                                       {295.01f, true},
                                                       {300.f, true},
                                                       {360.f, true},
                                                       {-90.f, false},
                                                       {-30.f, true},
                                                       {-360.f, true},
                                                       {450.f, false}}) {
        SCOPED_TRACE(z);
        EXPECT_EQ(game::RoadsLevel::IsStraight(z), straight);
    }
}

} // namespace SandboxLevelsTest

namespace SandboxLevelsTest {

using SandboxEdge = testing_support::ShippedLevelTest;

TEST_F(SandboxEdge, Sb19TapsWorkAfterTheFinishAndASecondSolutionCompletesAgain) {
    ASSERT_TRUE(Play("SB_19"));
    // Two tiles turn at once; each turn's end checks on its own.
    TapMechanic(1);
    TapMechanic(0);
    RunFor(2.1f);
    for (const auto& move : {T(1), T(3), T(3), T(3)}) {
        Make(move);
        RunFor(2.1f);
    }
    ASSERT_EQ(completions, 1);
    // The last tap pressed works again: four more quarter turns bring its tile round.
    for (int i = 0; i < 4; ++i) {
        TapMechanic(3);
        RunFor(1.2f);
    }
    EXPECT_EQ(completions, 2);
}

TEST_F(SandboxEdge, SilhouetteFadeInFinishesOnTheFourthOfFivePieces) {
    ASSERT_TRUE(Play("SB_6"));
    EXPECT_EQ(level->Skeleton_0->TimeScale(), 0.f) << "the picture stands still";
    for (std::size_t piece = 0; piece < 4; ++piece) {
        SCOPED_TRACE(piece);
        ASSERT_EQ(completions, 0);
        DragAlongHint(piece);
        RunFor(1.2f);
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(level->Skeleton_0->TimeScale(), 1.f) << "the finish sets the picture playing";
    // The fifth piece no longer reacts: the level is complete.
    DragAlongHint(4);
    RunFor(1.2f);
    EXPECT_EQ(level->CounterCurrentLevel, 4);
    EXPECT_EQ(completions, 1);
}

TEST_F(SandboxEdge, SilhouetteSnapInCountsAFifthPieceDuringItsFinishWithoutFinishingAgain) {
    ASSERT_TRUE(Play("SB_15"));
    for (std::size_t piece = 0; piece < 4; ++piece) {
        DragAlongHint(piece);
        RunFor(0.2f);
        if (piece < 3) RunFor(1.f);
    }
    // The fourth piece sits on its place while the silhouette fades; nothing is complete yet.
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(level->CounterCurrentLevel, 4);
    DragAlongHint(4);
    RunFor(0.1f);
    EXPECT_EQ(level->CounterCurrentLevel, 5);
    RunFor(1.f);
    ASSERT_EQ(completions, 1);
    EXPECT_NEAR(delays.front(), 2.f, 1e-4f);
    for (const auto& piece : level.As<game::SilhouetteFields>()->Drags)
        EXPECT_FALSE(piece->GetSceneObject()->ActiveSelf());
}

TEST_F(SandboxEdge, SilhouettePieceDroppedOnAnotherPlaceFliesBackUncounted) {
    ASSERT_TRUE(Play("SB_7"));
    const auto start = PositionOf(Mechanic(0));
    Drag(start, HintEnd(3));
    Release(HintEnd(3));
    RunFor(1.5f);
    EXPECT_EQ(level->CounterCurrentLevel, 0);
    EXPECT_NEAR(engine::Vector2::Distance(PositionOf(Mechanic(0)), start), 0.f, 1.f);
    EXPECT_TRUE(Mechanic(0)->GetSceneObject()->ActiveSelf());
}

TEST_F(SandboxEdge, Sb1LaterItemsWaitForTheStepBefore) {
    ASSERT_TRUE(Play("SB_1"));
    DragAlongHint(1);
    RunFor(1.5f);
    EXPECT_EQ(level->CounterCurrentLevel, 0) << "Drag_1 has no collider before step 0";
    DragAlongHint(0);
    RunFor(1.5f);
    EXPECT_EQ(level->CounterCurrentLevel, 1);
    EXPECT_EQ(CurrentAnimation(), 1);
    DragAlongHint(1);
    RunFor(1.5f);
    EXPECT_EQ(level->CounterCurrentLevel, 2);
    EXPECT_EQ(completions, 0);
}

/// SB_9 with the tool held by the finger.
class Shaving : public ShavingTool {
protected:
    void SetUp() override {
        ShavingTool::SetUp();
        Start("SB_9");
    }
};

TEST_F(Shaving, MasksEveryTenthOfASecondOnAZoneAndTheMachineRunsOnlyThere) {
    PartTo(Zone(0));
    EXPECT_EQ(Machine(), 1);
    EXPECT_EQ(Masks(), 0) << "the very first mask comes 0.1 s after the first entry";
    RunFor(0.55f);
    EXPECT_EQ(Masks(), 5);
    PartTo(kOff);
    EXPECT_EQ(Machine(), 0);
    RunFor(1.f);
    EXPECT_EQ(Masks(), 5) << "no masks off the zones";
    PartTo(Zone(0));
    EXPECT_EQ(Masks(), 6) << "an entry after a stop stamps at once";
}

TEST_F(Shaving, TheLastZonesEntryMaskComesFirstAndTheFinishTwoSecondsAfterTheNextMask) {
    for (int k = 0; k < 3; ++k) {
        PartTo(Zone(k));
        RunFor(0.25f);
        PartTo(kOff);
    }
    // The mask stamped at this entry came before zone 3 was marked: no finish from it. The
    // tool leaves before the next mask.
    const int before = Masks();
    PartTo(Zone(3));
    PartTo(kOff);
    EXPECT_EQ(Masks(), before + 1);
    RunFor(3.f);
    EXPECT_EQ(completions, 0);
    // The next entry's mask, all zones visited, schedules the finish 2 s later.
    PartTo(Zone(1)); // the mask of this entry falls within these 0.05 s
    PartTo(kOff);
    RunFor(1.85f);
    EXPECT_EQ(completions, 0);
    RunFor(0.15f);
    ASSERT_EQ(completions, 1);
    EXPECT_NEAR(delays.front(), 1.f, 1e-4f);
    EXPECT_FALSE(tool->GetSceneObject()->ActiveSelf());
}

TEST_F(Shaving, AStrokeThroughEveryZoneFinishesTwoSecondsAfterItsFirstQualifyingMask) {
    StrokeThroughEveryZone();
    // Zone 3 entered at its mask of entry; the mask 0.1 s later qualified.
    const int masks = Masks();
    EXPECT_GE(masks, 8);
    ReleaseAndExpectTheFinish();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Masks(), masks) << "masks stay until the level is released";
    // A later entry changes nothing: the tool is gone and the level complete.
    RunFor(1.f);
    EXPECT_EQ(completions, 1);
}

/// SB_11 on a seeded random source.
class Catching : public testing_support::ShippedLevelTest {
protected:
    void SetUp() override {
        ShippedLevelTest::SetUp();
        engine::Random::Seed(kSeed);
        ASSERT_TRUE(Play("SB_11"));
    }
    /// The flowers falling now: live copies of the templates under the level object.
    int FallingFlowers() const {
        int flowers = 0;
        const auto root = level->GetTransform();
        for (int i = 0; i < root->ChildCount(); ++i) {
            const auto object = root->GetChild(i)->GetSceneObject();
            flowers += object->Name().rfind("Flower_", 0) == 0 && object->ActiveSelf() ? 1 : 0;
        }
        return flowers;
    }
    static constexpr std::uint32_t kSeed = 11;
};

TEST_F(Catching, OneFlowerASecondEachFallingForTenSeconds) {
    EXPECT_EQ(FallingFlowers(), 1) << "the first flower at the start";
    RunFor(3.5f);
    EXPECT_EQ(FallingFlowers(), 4);
    EXPECT_EQ(level->CounterCurrentLevel, 0) << "none has reached the catcher yet";
}

TEST_F(Catching, TheTenthCatchClearsTheFlowersAndCompletesOnce) {
    for (float waited = 0.f; completions == 0 && waited < 80.f; waited += 0.5f) RunFor(0.5f);
    ASSERT_EQ(completions, 1);
    EXPECT_NEAR(delays.front(), 1.f, 1e-4f);
    EXPECT_EQ(level->CounterCurrentLevel, 10) << "each flower counts once";
    Frame();
    EXPECT_EQ(FallingFlowers(), 0);
    RunFor(2.f);
    EXPECT_EQ(FallingFlowers(), 0) << "no flower after the finish";
    EXPECT_EQ(completions, 1);
}

TEST_F(SandboxEdge, Sb14DrawsAPlayedItemInFrontAndTheFirstTakesTheLipsPlace) {
    ASSERT_TRUE(Play("SB_14"));
    TapMechanic(0);
    const auto item = level->GetTransform()->Find("Art/Items_0")->GetSceneObject();
    ASSERT_TRUE(item->GetComponent<engine::MeshRenderer>());
    EXPECT_EQ(item->GetComponent<engine::MeshRenderer>()->SortingOrder(), 6);
    EXPECT_TRUE(item->ActiveSelf());
    for (const char* lip : {"Art/Lips_0", "Art/Lips_1"})
        EXPECT_FALSE(level->GetTransform()->Find(lip)->GetSceneObject()->ActiveSelf()) << lip;
}

TEST_F(SandboxEdge, Sb13TurnsOneTileAtATime) {
    ASSERT_TRUE(Play("SB_13"));
    TapMechanic(0);
    TapMechanic(1); // ignored: tile 0 is still turning
    RunFor(0.5f);
    const auto roads = level.As<game::RoadsLevel>()->Roads;
    EXPECT_TRUE(game::RoadsLevel::IsStraight(roads[0]->GetTransform()->LocalEulerAngles().z));
    EXPECT_NEAR(roads[1]->GetTransform()->LocalEulerAngles().z, 180.f, 0.01f);
}

} // namespace SandboxLevelsTest
