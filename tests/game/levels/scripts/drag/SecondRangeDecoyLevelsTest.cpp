// The second range's drag-and-decoy and decoy-only levels on their shipped assets: each is
// solved and completes once with its row's delay, ending on its row's animation; the decoys'
// signs and the levels' own openings and sounds.
#include "engine/audio/AudioRecorder.h"
#include "engine/extras/scratch/EraseProgress.h"
#include "engine/time/Time.h"
#include "game/core/audio/AudioDepot.h"
#include "game/core/audio/AudioManager.h"
#include "game/levels/LevelHint.h"
#include "game/levels/hints/HintBase.h"
#include "game/levels/mechanics/MechanicExtras.h"
#include "game/levels/mechanics/drag/Drag.h"
#include "game/levels/mechanics/erase/Eraser.h"
#include "tests/game/levels/scripts/drag/DragLevelFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace second_range_decoy_levels_test {

using drag_levels_test::DragLevel;
using drag_levels_test::DragLevelTest;
using drag_levels_test::DragRowCase;
using drag_levels_test::kD1;
using drag_levels_test::Sec;
using engine::Vector2;
using engine::Vector3;
using testing_support::TableDelay;

// Transcribed from the level tables, independently of the scripts and the manifest.
const std::vector<DragRowCase> kDecoyLevels = {
    {"Level_409", kD1, 1},
    {"Level_430", kD1, 1},
    {"Level_434", kD1, 2},
    {"Level_441", kD1, 1},
    {"Level_453", kD1, 1},
    {"Level_52", Sec(3), 1},
    {"Level_53", Sec(2), 1},
    {"Level_56", Sec(6), 1},
    {"Level_6", Sec(6), 1},
    {"Level_64", Sec(2), 1},
    // Its target shows once animation 0 has played; a success before 2.5 s is overwritten by
    // the opening's looped animation 1.
    {"Level_80", {{2}}, 1, true},
    {"Level_85", kD1, 1},
    {"Level_9", kD1, 1},
    {"Level_96", kD1, 1},
    {"Level_97", kD1, 1},
};

INSTANTIATE_TEST_SUITE_P(SecondRangeDecoyRows, DragLevel, ::testing::ValuesIn(kDecoyLevels),
                         [](const auto& row) { return std::string(row.param.className); });

class SecondRangeDecoy : public DragLevelTest {
protected:
    bool SignShown(bool cover) { return cover ? Object("Art/Cover")->ActiveSelf() : CrossShown(); }
    /// The decoy `number` dragged onto the right item's target and off it again: the sign shows
    /// while it touches and goes when it leaves.
    void ExpectSignWhileOnTarget(int number, bool cover) {
        SCOPED_TRACE("decoy " + std::to_string(number));
        const auto decoy = Decoy(number);
        ASSERT_TRUE(decoy);
        const Vector2 home = decoy->GetTransform()->Position().XY();
        EXPECT_FALSE(SignShown(cover));
        Drag(home, HintEnd());
        EXPECT_TRUE(SignShown(cover));
        Release(HintEnd());
        RunFor(0.1f);
        EXPECT_FALSE(SignShown(cover)) << "it goes as the decoy flies home";
        EXPECT_EQ(decoy->GetTransform()->Position().XY(), home);
    }
};

TEST_F(SecondRangeDecoy, Level434sTwoDecoysEachShowTheCrossAndTheRightItemIsInTheLastSlot) {
    ASSERT_TRUE(Play("Level_434"));
    const float right = PositionOf(Mechanic()).x;
    const float first = Decoy(1)->GetTransform()->Position().x;
    const float second = Decoy(2)->GetTransform()->Position().x;
    EXPECT_LT(first, second);
    EXPECT_LT(second, right) << "slots 0, 2 and 4 of the row: the right item is in slot 4";
    ExpectSignWhileOnTarget(1, false);
    ExpectSignWhileOnTarget(2, false);
    RunFor(1.5f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(CurrentAnimation(), 0);
}

TEST_F(SecondRangeDecoy, Level434KeepsItsRightItemDisabledOnTheTargetWhileAnimation2Plays) {
    ASSERT_TRUE(Play("Level_434"));
    FollowHint();
    ASSERT_EQ(completions, 1);
    EXPECT_TRUE(Mechanic()->GetSceneObject()->ActiveSelf()) << "not hidden";
    EXPECT_TRUE(Mechanic().As<game::Drag>()->IsMechanicComplete);
    EXPECT_EQ(CurrentAnimation(), 2);
}

class CoverDecoy : public SecondRangeDecoy, public ::testing::WithParamInterface<const char*> {};

TEST_P(CoverDecoy, ShowsTheLevelsCoverWhileOnTheTargetAndCompletesNothing) {
    ASSERT_TRUE(Play(GetParam()));
    ExpectSignWhileOnTarget(1, true);
    RunFor(1.5f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(CrossShown());
    EXPECT_EQ(CurrentAnimation(), 0);
}

// The decoy in the first slot, and `Level_97`'s in the second.
INSTANTIATE_TEST_SUITE_P(Levels, CoverDecoy, ::testing::Values("Level_52", "Level_97"),
                         [](const auto& c) { return std::string(c.param); });

TEST_F(SecondRangeDecoy, Level64SwitchesItsTargetOffAndKillsEveryHint) {
    ASSERT_TRUE(Play("Level_64"));
    const auto target = level->PassiveTriggers.at(0)->GetSceneObject();
    FollowHint();
    ASSERT_EQ(completions, 1);
    EXPECT_FALSE(target->ActiveSelf());
    EXPECT_FALSE(Decoy()->GetComponent<game::Drag>()->IsEnabled);
    EXPECT_FALSE(level->LevelHint->Hints.at(0)->IsLive());
}

TEST_F(SecondRangeDecoy, Level80ShowsItsTargetAfterAnimation0AndLoopsAnimation1From2Point5s) {
    ASSERT_TRUE(Play("Level_80"));
    const auto target = level->PassiveTriggers.at(0)->GetSceneObject();
    EXPECT_FALSE(target->ActiveSelf());
    FollowHint();
    RunFor(0.1f);
    EXPECT_EQ(completions, 0) << "its target is not there yet";
    RunFor(Duration(0));
    EXPECT_TRUE(target->ActiveSelf());
    RunFor(2.6f - 0.1f - Duration(0));
    EXPECT_EQ(CurrentAnimation(), 1) << "2.5 s after the opening";

    // A success after the switch keeps its animation 2.
    FollowHint();
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(CurrentAnimation(), 2);
    ASSERT_TRUE(RunUntilPanel(Duration(2) + 1.f));
    EXPECT_EQ(CurrentAnimation(), 2);
}

TEST_F(SecondRangeDecoy, Level85PlaysCue0sClipTenAndTwentyFourFramesAfterTheSuccess) {
    ASSERT_TRUE(Play("Level_85"));
    Root().AudioManager->AudioDepot->LevelAudioNames = {"Chime"};
    engine::AudioRecorder::Current().Clear();
    FollowHint();
    ASSERT_EQ(completions, 1);
    const double success = engine::Time::UnscaledElapsed();
    RunFor(1.2f);
    std::vector<float> starts;
    for (const auto& play : engine::AudioRecorder::Current().PlaysOf("Audios/Levels/Chime"))
        starts.push_back(static_cast<float>(play.unscaledTime - success));
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_NEAR(starts[0], 10.f / 30.f, 0.05f);
    EXPECT_NEAR(starts[1], 24.f / 30.f, 0.05f);
}

/// A decoy-only level with a tool: `drag` reveals the eraser, `Mechanics` holds the eraser only.
class ToolLevel : public SecondRangeDecoy {
protected:
    engine::Ref<engine::SceneObject> Tool() const { return Object("Mechanics/Tool"); }
    engine::Ref<game::Eraser> TheEraser() const { return Mechanic().As<game::Eraser>(); }
    float Erased() const { return TheEraser()->eraseMeter->Progress(); }
    /// The finger that holds the tool over the cover puts its touching part on the target.
    Vector2 OverCover() const { return PositionOf(Mechanic()); }
    /// The tool pressed where it rests and carried over the cover, the finger kept down.
    void HoldToolOverCover() { Drag(Tool()->GetTransform()->Position().XY(), OverCover()); }
    /// The finger, down, walks the eraser's hint (a scrub of the whole cover).
    void ScrubWithFingerDown() {
        for (const auto& point : level->LevelHint->Hints.at(0)->Locations)
            MoveTo(point->Position().XY());
    }
};

struct DecoyOnlyCase {
    const char* className;
    TableDelay delay;
    int finalAnimation;
};

class DecoyOnlyLevel : public ToolLevel, public ::testing::WithParamInterface<DecoyOnlyCase> {
protected:
    /// The move the level's design asks for: the items pulled off, or the tool's reveal and
    /// the scrub.
    void Solve(const std::string& className) {
        if (className == "Level_55") {
            DragAlongHint(0);
            DragAlongHint(1);
        } else if (className == "Level_560") {
            HoldToolOverCover();
            Release(OverCover());
            TraceHint(0);
        } else {
            HoldToolOverCover();
            ScrubWithFingerDown();
            Release(HintEnd());
        }
    }
};

// Transcribed from the level tables, independently of the scripts and the manifest.
TEST_P(DecoyOnlyLevel, ItsMovesCompleteItOnceWithItsRowsDelayAndItEndsOnItsAnimation) {
    const auto& row = GetParam();
    ASSERT_TRUE(Play(row.className));
    EXPECT_EQ(RegisteredName(), row.className);
    Solve(row.className);
    ExpectOneCompletionAfter(row.delay);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(RunUntilPanel(Evaluate(row.delay) + 2.f));
    EXPECT_EQ(CurrentAnimation(), row.finalAnimation);
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, DecoyOnlyLevel,
                         ::testing::Values(DecoyOnlyCase{"Level_55", kD1, 1},
                                           DecoyOnlyCase{"Level_560", kD1, 1},
                                           // Completes without switching its animation.
                                           DecoyOnlyCase{"Level_610", Sec(1), 0}),
                         [](const auto& c) { return std::string(c.param.className); });

TEST_F(SecondRangeDecoy, Level55CountsAnItemPulledOffItsColliderAndLeavesItThere) {
    ASSERT_TRUE(Play("Level_55"));
    const Vector2 home = PositionOf(Mechanic(1));
    // Let go before it has left the collider: back to its start, nothing counted.
    Drag(home, {home.x + 20.f, home.y});
    Release({home.x + 20.f, home.y});
    RunFor(0.5f);
    EXPECT_EQ(level->CounterCurrentLevel, 0);
    EXPECT_EQ(PositionOf(Mechanic(1)), home);

    DragAlongHint(1);
    RunFor(0.5f);
    EXPECT_EQ(level->CounterCurrentLevel, 1);
    EXPECT_NE(PositionOf(Mechanic(1)), home) << "it stops where it left the collider";
    EXPECT_EQ(completions, 0);

    DragAlongHint(0);
    ASSERT_EQ(completions, 1);
    RunFor(0.3f);
    for (const std::size_t item : {0u, 1u}) {
        EXPECT_NEAR(level->Mechanics.at(item)->MechanicExtras->itemSprite->GetColor().a, 0.f, 1e-3f)
            << "item " << item << " faded out";
    }
}

TEST_F(ToolLevel, Level560KeepsItsEraserShownOnceTheToolHasRevealedIt) {
    ASSERT_TRUE(Play("Level_560"));
    const Vector2 toolHome = Tool()->GetTransform()->Position().XY();
    EXPECT_FALSE(TheEraser()->GetSceneObject()->ActiveSelf());
    TraceHint(0);
    EXPECT_FLOAT_EQ(Erased(), 0.f) << "a hidden eraser erases nothing";

    HoldToolOverCover();
    EXPECT_TRUE(TheEraser()->GetSceneObject()->ActiveSelf());
    MoveTo(toolHome);
    Release(toolHome);
    RunFor(0.5f);
    EXPECT_TRUE(TheEraser()->GetSceneObject()->ActiveSelf()) << "it stays";
    EXPECT_EQ(Tool()->GetTransform()->Position().XY(), toolHome);
    EXPECT_EQ(completions, 0) << "the tool completes nothing by itself";

    TraceHint(0);
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(CurrentAnimation(), 1);
    EXPECT_EQ(Tool()->GetTransform()->LocalPosition(), (engine::Vector3{-466.f, -375.f, 0.f}));
}

TEST_F(ToolLevel, Level610ShowsItsEraserOnlyWhileTheToolIsOnTheTarget) {
    ASSERT_TRUE(Play("Level_610"));
    HoldToolOverCover();
    EXPECT_TRUE(TheEraser()->GetSceneObject()->ActiveSelf());
    MoveTo(Beside(OverCover()));
    EXPECT_FALSE(TheEraser()->GetSceneObject()->ActiveSelf()) << "hidden as the tool leaves";
    MoveTo(OverCover());
    EXPECT_TRUE(TheEraser()->GetSceneObject()->ActiveSelf());
    Release(OverCover());
    RunFor(0.5f);
    EXPECT_FALSE(TheEraser()->GetSceneObject()->ActiveSelf()) << "the tool flew home";

    // What the held tool erased stays; the eraser's own hint, with the eraser hidden, erases
    // nothing more.
    const float erased = Erased();
    TraceHint(0);
    EXPECT_FLOAT_EQ(Erased(), erased) << "the eraser's own hint cannot solve it";
    EXPECT_EQ(completions, 0);

    const Vector3 toolHome = Tool()->GetTransform()->Position();
    HoldToolOverCover();
    ScrubWithFingerDown();
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(Log().Count("Complete by time"), 1);
    EXPECT_EQ(Tool()->GetTransform()->Position(), toolHome) << "put back at once";
    EXPECT_EQ(CurrentAnimation(), 0);
}

} // namespace second_range_decoy_levels_test
