/*
 * Follows a hint through its life: live but hidden after Initialize, shown with its hand moving,
 * killed, and finally stopped. Being visible and live is separate from having a running animation:
 * Kill ends the former, while the hand runs on until KillTweenAndHide. Tests that show a hint add
 * the mechanic and the hint first, then pair them, then call Show, because the paired mechanic
 * decides where and how the hand moves.
 */
#include "game/levels/hints/HintBase.h"

#include "engine/tween/TweenRunner.h"
#include "game/levels/hints/HintTools.h"
#include "game/levels/mechanics/DrawUtility.h"
#include "game/levels/mechanics/drag/Drag.h"
#include "game/levels/mechanics/tap/Tap.h"
#include "tests/support/HintsFixture.h"

#include <string>
#include <vector>

namespace {

using engine::Vector3;

class HintDisplay : public testing_support::HintLevelTest {
protected:
    // The tween belongs to the hint's Icon transform, so that is the target to ask about, not the
    // hint.
    static bool IsAnimating(const engine::Ref<game::HintBase>& hint) {
        return engine::TweenRunner::Current().IsTweening(hint->Icon);
    }
    static void ExpectAt(Vector3 actual, Vector3 expected, float tolerance = 0.01f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
    }

    // Four points make one pass last 2 seconds, which the run times in the tests below depend on.
    const std::vector<Vector3> path{{0, 0, 0}, {100, 0, 0}, {200, 0, 0}, {300, 0, 0}};
};

TEST_F(HintDisplay, InitialisationMakesTheHintLiveAndHidden) {
    auto hint = AddHint("Hint_0", path);
    // Switched on beforehand, so that being hidden afterwards is the work of Initialize and not
    // the starting state.
    hint->SubMain->SetActive(true);
    EXPECT_FALSE(hint->IsLive());
    hint->Initialize(RootRef());
    EXPECT_TRUE(hint->IsLive());
    EXPECT_FALSE(IsShown(hint));
    EXPECT_FALSE(hint->isPlaying);
}

TEST_F(HintDisplay, ShowingOpensTheHintAndRunsTheHandAlongItsPath) {
    auto draw = AddMechanic<game::DrawUtility>("Draw");
    auto hint = AddHint("Hint_0", path);
    PairHints({draw});
    hint->Show();
    EXPECT_TRUE(IsShown(hint));
    EXPECT_TRUE(hint->isPlaying);
    EXPECT_EQ(game::HintTools::CurrentMechanic(), engine::Ref<game::MechanicBase>(draw));
    Frame();
    RunFor(1.9f);
    // At a steady speed the hand would be near x = 285 after 1.9 of 2 seconds; being within 1 of
    // 300 means it slows towards the end of the path.
    ExpectAt(HandAt(hint), path.back(), 1.f);
}

TEST_F(HintDisplay, ADragHintShownAfterTheItemMovedStartsFromTheItemsNewPosition) {
    auto drag = AddMechanic<game::Drag>("Drag", {-300, -500, 0});
    auto hint = AddHint("Hint_0", path);
    PairHints({drag});
    // Pairing already puts the first location on the item, so the move below makes that position
    // stale and Show has to take it again.
    ExpectAt(hint->Locations[0]->Position(), {-300, -500, 0});

    drag->GetTransform()->SetPosition({-120, -640, 0}); // Onto a slot.
    hint->Show();
    ExpectAt(hint->Locations[0]->Position(), {-120, -640, 0});
    ExpectAt(HandAt(hint), {-120, -640, 0});
}

TEST_F(HintDisplay, ATapHintPulsesOnTheTapNotOnTheFirstPathPoint) {
    auto tap = AddMechanic<game::Tap>("Tap", {250, 410, 0});
    // The only path point is the origin, far from the tap, so the hand's position tells which of
    // the two was used.
    auto hint = AddHint("Hint_0", {{0, 0, 0}});
    PairHints({tap});
    hint->Show();
    ExpectAt(HandAt(hint), {250, 410, 0});
    Frame();
    RunFor(0.5f);
    EXPECT_NEAR(hint->Icon->LocalScale().x, 0.75f, 0.01f);
}

TEST_F(HintDisplay, KillingAShownHintHidesItWhileItsHandKeepsAnimating) {
    auto draw = AddMechanic<game::DrawUtility>("Draw");
    auto hint = AddHint("Hint_0", path);
    PairHints({draw});
    hint->Show();
    Frame();
    // Together with the 0.3 seconds after Kill this stays well inside the first 2 second pass, so
    // x can only grow and no restart disturbs the comparison.
    RunFor(0.3f);

    hint->Kill();
    EXPECT_FALSE(IsShown(hint));
    EXPECT_FALSE(hint->IsLive());
    EXPECT_TRUE(hint->isPlaying);
    const auto before = HandAt(hint);
    RunFor(0.3f);
    EXPECT_GT(HandAt(hint).x, before.x) << "the hidden hand still runs";

    hint->KillTweenAndHide();
    EXPECT_FALSE(hint->isPlaying);
    EXPECT_FALSE(IsAnimating(hint));
    SCOPED_TRACE("the hand jumps to the end of its path");
    ExpectAt(HandAt(hint), path.back(), 0.5f);
    // A loop that was still running would have left the end point by now.
    RunFor(0.5f);
    ExpectAt(HandAt(hint), path.back(), 0.5f);
}

TEST_F(HintDisplay, AHintIsFoundByItsPositionInTheCurrentLevelsList) {
    auto first = AddHint("Hint_0", path);
    auto second = AddHint("Hint_1", path);
    // Has the right component but was never put in the level's list, hence -1.
    auto stray = engine::SceneObject::Create("Stray")->AddComponent<game::Hint>();
    EXPECT_EQ(game::HintBase::GetHintIndex(first), 0);
    EXPECT_EQ(game::HintBase::GetHintIndex(second), 1);
    EXPECT_EQ(game::HintBase::GetHintIndex(stray), -1);
    EXPECT_EQ(game::HintBase::CurrentLevel(), level);

    // With no current level, even the hint that had index 0 a moment ago is not found.
    Root().LevelManager->CurrentCreator->SetCurrentLevel({});
    EXPECT_EQ(game::HintBase::GetHintIndex(first), -1) << "no level in play";
}

} // namespace
