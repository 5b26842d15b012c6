/*
 * Runs the tutorial panel in a live level scene and checks when it creates, replays and removes a
 * tutorial. A switch on the shared `TutorialControl_AB` instance gates everything; with it on, the
 * level-created event makes the panel copy the template that names the current level and place the
 * copy under the level. The copy's hand is then tweened along the level's first hint path.
 * Completing the level or showing a rewarded video removes the copy. The hint panel is checked
 * alongside, because it is shown whenever no tutorial takes its place.
 */
#include "game/levels/hints/TutorialPanel.h"

#include "engine/tween/TweenRunner.h"
#include "game/levels/hints/TutorialBase.h"
#include "game/levels/hints/TutorialControl_AB.h"
#include "game/levels/mechanics/DrawUtility.h"
#include "sdk/remote/RemoteValues.h"
#include "services/ads/RewardedVideoAd.h"
#include "tests/support/HintsFixture.h"

#include <nlohmann/json.hpp>

namespace {

using engine::Vector3;

/// The running scene with a level "LV_1" in play (one draw hint) and one tutorial template for
/// it on the tutorial panel.
class Tutorials : public testing_support::HintLevelTest {
protected:
    void SetUp() override {
        HintLevelTest::SetUp();
        auto draw = AddMechanic<game::DrawUtility>("Draw");
        firstHint = AddHint("Hint_0", path);
        PairHints({draw});
        // Index 0 selects "LV_1", the name the template below carries. Moving the index to 1
        // selects "LV_2", for which there is no template.
        Root().LevelManager->LevelPrefabNames = {"LV_1", "LV_2"};
        Root().LevelManager->currentLevelIndex = 0;

        auto object =
            engine::SceneObject::Create("Tutorial_62", Ui().TutorialPanel->GetTransform());
        // Switched off before the component is added, so the template itself does not start; only
        // a copy of it is meant to run.
        object->SetActive(false);
        auto hand = engine::SceneObject::Create("Hand", object->GetTransform());
        auto tutorial = object->AddComponent<game::Tutorial_62>();
        tutorial->MechanicType = game::MechanicType::Draw;
        tutorial->LevelName = "LV_1";
        tutorial->Hint = hand->GetTransform();
        Ui().TutorialPanel->Tutorials = {tutorial};
    }
    void TearDown() override {
        // The values are set through static calls, so they would outlive the test and reach the
        // next one if they were not cleared here.
        sdk::RemoteValues::Clear();
        HintLevelTest::TearDown();
    }

    game::TutorialPanel& Tutorial() { return *Ui().TutorialPanel; }
    // Writes the flag directly, so a test need not wait three seconds for the remote value to be
    // read.
    static void SetSwitch(bool isOn) {
        game::TutorialControl_AB::Instance()->TutorialPanelEnabled = isOn;
    }
    // Looks under the copy, not the template. It dereferences `CreatedLevel`, so a test must first
    // have made sure that a copy exists.
    engine::Ref<engine::Transform> CopyHand() {
        return Tutorial().CreatedLevel->GetTransform()->Find("Hand");
    }

    const std::vector<Vector3> path{{0, 0, 0}, {100, 0, 0}, {200, 0, 0}, {300, 0, 0}};
    engine::Ref<game::Hint> firstHint;
};

TEST_F(Tutorials, TheSwitchIsReadThreeSecondsAfterStartAndKept) {
    EXPECT_FALSE(game::TutorialControl_AB::Instance()->TutorialPanelEnabled);
    sdk::RemoteValues::Set({{"TutorialPanelEnabled", true}});
    // 2.9 s stops just short of the read; the 0.2 s that follow bring the total to 3.1 s, just
    // past it.
    RunFor(2.9f);
    EXPECT_FALSE(game::TutorialControl_AB::Instance()->TutorialPanelEnabled);
    RunFor(0.2f);
    EXPECT_TRUE(game::TutorialControl_AB::Instance()->TutorialPanelEnabled);
    // The value is changed only after the read, so the switch staying on shows that it is not read
    // again.
    sdk::RemoteValues::Set({{"TutorialPanelEnabled", false}});
    RunFor(5.f);
    EXPECT_TRUE(game::TutorialControl_AB::Instance()->TutorialPanelEnabled);
}

TEST_F(Tutorials, TheSwitchIsOffWithoutARemoteValue) {
    RunFor(3.5f);
    EXPECT_FALSE(game::TutorialControl_AB::Instance()->TutorialPanelEnabled);
}

TEST_F(Tutorials, WithTheSwitchOffNoTutorialIsCreatedAndTheHintPanelStaysShown) {
    // Hidden first, so that finding the panel shown afterwards is the work of the event and not a
    // leftover of the setup.
    Ui().HintPanel->HidePanel();
    Hub().OnCreateLevel.Raise();
    EXPECT_FALSE(Tutorial().CreatedLevel);
    EXPECT_TRUE(Ui().HintPanel->IsShown());
}

TEST_F(Tutorials, TheLevelsTutorialReplaysItsFirstHintPathInPlaceOfTheHintPanel) {
    SetSwitch(true);
    EXPECT_TRUE(Tutorial().IsCurrentLevelTutorial());
    Hub().OnCreateLevel.Raise();
    ASSERT_TRUE(Tutorial().CreatedLevel);
    EXPECT_EQ(Tutorial().CreatedLevel->GetTransform()->Parent(), level->GetTransform());
    EXPECT_FALSE(Ui().HintPanel->IsShown());
    EXPECT_FALSE(Tutorial().Tutorials.front()->GetSceneObject()->ActiveSelf())
        << "the template stays as it is";

    Frame(); // The copy starts.
    auto hand = CopyHand();
    EXPECT_NEAR(hand->Position().x, path.front().x, 0.01f);
    // By now the hand must have run from x = 0 to within one unit of the last point, x = 300.
    RunFor(1.9f);
    EXPECT_NEAR(hand->Position().x, path.back().x, 1.f);

    Hub().CompleteLevel();
    // The copy is gone only after this frame. `hand` was fetched earlier because `CopyHand` could
    // not find it any more.
    Frame();
    EXPECT_FALSE(Tutorial().CreatedLevel);
    EXPECT_FALSE(engine::TweenRunner::Current().IsTweening(hand)) << "its hand stops";
}

TEST_F(Tutorials, AShownRewardedVideoRemovesTheTutorial) {
    SetSwitch(true);
    Hub().OnCreateLevel.Raise();
    ASSERT_TRUE(Tutorial().CreatedLevel);
    services::Kestrow::RewardedVideo().Shown.Raise(services::AdDTO{});
    Frame();
    EXPECT_FALSE(Tutorial().CreatedLevel);
    Tutorial().TryToDestroyTutorial(); // Nothing left to destroy.
}

TEST_F(Tutorials, NoTutorialInSpecialModeOrForAnotherLevel) {
    SetSwitch(true);
    // The level index still matches the template, so the mode alone has to prevent the tutorial.
    Root().LevelManager->currentLevelMode = game::LevelMode::Special;
    Hub().OnCreateLevel.Raise();
    EXPECT_FALSE(Tutorial().CreatedLevel);
    EXPECT_TRUE(Ui().HintPanel->IsShown());

    Root().LevelManager->currentLevelMode = game::LevelMode::Normal;
    // The mode is normal again, so this time only the level name keeps the template from being
    // used.
    Root().LevelManager->currentLevelIndex = 1;
    EXPECT_FALSE(Tutorial().IsCurrentLevelTutorial());
    Hub().OnCreateLevel.Raise();
    EXPECT_FALSE(Tutorial().CreatedLevel);
    EXPECT_TRUE(Ui().HintPanel->IsShown());
}

TEST_F(Tutorials, ATutorialInALevelWithoutHintsLeavesItsHandStill) {
    SetSwitch(true);
    // Emptied before the event, so the copy is still created but finds no path to replay: one log
    // line and no tween are expected.
    level->LevelHint->Hints.clear();
    Hub().OnCreateLevel.Raise();
    ASSERT_TRUE(Tutorial().CreatedLevel);
    Frame();
    EXPECT_EQ(Log().Count("the level has no first hint"), 1);
    EXPECT_FALSE(engine::TweenRunner::Current().IsTweening(CopyHand()));
}

TEST_F(Tutorials, ThePanelShowsOnlyWithTheSwitchAndRaisesNoPanelEvents) {
    // Both events add to the same counter, so a final 0 rules out either one. It is declared
    // before the subscriptions that refer to it and so outlives them.
    int panelEvents = 0;
    engine::ScopedSubscription shown(Hub().OnPanelShown, [&] { ++panelEvents; });
    engine::ScopedSubscription hidden(Hub().OnPanelHidden, [&] { ++panelEvents; });
    Tutorial().ShowPanel();
    EXPECT_FALSE(Tutorial().IsShown());
    SetSwitch(true);
    Tutorial().ShowPanel();
    EXPECT_TRUE(Tutorial().IsShown());
    Tutorial().HidePanel();
    EXPECT_FALSE(Tutorial().IsShown());
    EXPECT_EQ(panelEvents, 0);
}

} // namespace
