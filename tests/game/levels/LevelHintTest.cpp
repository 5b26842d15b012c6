/*
 * Checks which hint a level shows and when hints die, by driving the LevelHint of a running test
 * level. Build starts the level, replaces its hint and mechanic lists with objects made here, and
 * then initializes the hint list, which pairs the two by index. The tests call Show, Kill and
 * KillAll and read the outcome from currentHint, from the active state of a hint's SubMain and
 * from the hint button. Build has to come first in a test, because List dereferences the level
 * that it sets.
 */
#include "game/levels/LevelHint.h"

#include "engine/object/SceneObject.h"
#include "game/core/ui/CustomButton.h"
#include "game/levels/hints/HintBase.h"
#include "game/levels/hints/HintPanel.h"
#include "game/levels/mechanics/tap/Tap.h"
#include "tests/support/LevelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::LevelTest;

/// The running test level with `hintCount` hints and `mechanicCount` registered taps.
class LevelHintTest : public LevelTest {
protected:
    void Build(int hintCount, int mechanicCount) {
        StartWithOrder({"LV_1"});
        ASSERT_TRUE(RunUntilLevelPlays());
        level = CurrentTestLevel();
        const auto hintsParent = level->GetSceneObject()->GetTransform()->GetChild(1);
        const auto mechanicsParent = level->mechanics->GetTransform();
        // A test may call Build twice, so the references into the previous level are dropped
        // first; otherwise hints[0] would still name an old hint.
        hints.clear();
        mechanics.clear();
        for (int i = 0; i < hintCount; ++i) {
            auto object = engine::SceneObject::Create("Hint_" + std::to_string(i), hintsParent);
            auto hint = object->AddComponent<game::Hint>();
            // The tests read this object's active state to tell whether a hint is on show, so each
            // hint gets its own.
            hint->SubMain = engine::SceneObject::Create("SubMain", object->GetTransform());
            hints.push_back(hint);
        }
        for (int i = 0; i < mechanicCount; ++i) {
            mechanics.push_back(
                engine::SceneObject::Create("Tap_" + std::to_string(i), mechanicsParent)
                    ->AddComponent<game::Tap>());
        }
        // Both lists must be filled before Initialize, which makes the pairs from them: 3 hints
        // and 1 mechanic give a single entry in _hintData.
        level->LevelHint->Hints.assign(hints.begin(), hints.end());
        level->Mechanics.assign(mechanics.begin(), mechanics.end());
        level->LevelHint->Initialize(game::GameManager::Instance);
    }
    game::LevelHint& List() { return *level->LevelHint; }
    bool HintButtonEnabled() { return Ui().HintPanel->HintBtn->Enabled(); }

    engine::Ref<testing_support::TestTapLevel> level;
    std::vector<engine::Ref<game::Hint>> hints;
    std::vector<engine::Ref<game::Tap>> mechanics;
};

TEST_F(LevelHintTest, HintsPairWithTheMechanicsByIndex) {
    Build(2, 3);
    ASSERT_EQ(List()._hintData.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(List()._hintData[i].mechanicBase == mechanics[i]);
        EXPECT_TRUE(List()._hintData[i].hintBase == hints[i]);
        EXPECT_TRUE(hints[i]->mechanicBase == mechanics[i]);
        EXPECT_TRUE(hints[i]->IsLive());
    }
    EXPECT_TRUE(List().IsThereAnyLive());
}

TEST_F(LevelHintTest, HintsBeyondTheMechanicsStayUnpairedWithAnError) {
    Build(3, 1);
    EXPECT_EQ(List()._hintData.size(), 1u);
    EXPECT_EQ(Log().Count("has 3 hints but registers 1 mechanics"), 1);
    List().Show();
    EXPECT_TRUE(List().currentHint == hints[0]);
}

TEST_F(LevelHintTest, ShowPrefersTheCurrentMechanicThenTheFirstLiveHint) {
    Build(3, 3);
    // Hints 0 and 1 are live as well, so showing hint 2 proves that the current mechanic goes
    // before list order.
    level->SetCurrentMechanic(mechanics[2]);
    List().Show();
    EXPECT_TRUE(List().currentHint == hints[2]);

    // With no current mechanic, list order decides: hint 0 is dead, so hint 1 is the first live
    // one.
    level->SetCurrentMechanic({});
    hints[0]->Kill();
    List().Show();
    EXPECT_TRUE(List().currentHint == hints[1]);
    EXPECT_TRUE(hints[1]->SubMain->ActiveSelf());
}

TEST_F(LevelHintTest, KillRetiresItsHintHidesTheHandAndDisablesTheButtonWhenNoneIsLeft) {
    Build(2, 2);
    Ui().HintPanel->ActivateHintButton();
    List().Show();
    List().Kill(mechanics[0]);
    EXPECT_FALSE(hints[0]->IsLive());
    EXPECT_FALSE(hints[0]->SubMain->ActiveSelf());
    EXPECT_TRUE(HintButtonEnabled()) << "a live hint is left";

    // A mechanic without a hint kills nothing but still hides the current hand.
    List().Show();
    auto stranger = engine::SceneObject::Create("Stranger")->AddComponent<game::Tap>();
    List().Kill(stranger);
    EXPECT_TRUE(hints[1]->IsLive());
    EXPECT_FALSE(hints[1]->SubMain->ActiveSelf());

    // Hint 1 was the last live one, so the button, still enabled after the first kill, must now go
    // off.
    List().KillAll();
    EXPECT_FALSE(List().IsThereAnyLive());
    EXPECT_FALSE(HintButtonEnabled());
}

TEST_F(LevelHintTest, ShowWithNoLiveHintShowsNothing) {
    Build(1, 1);
    hints[0]->Kill();
    List().Show();
    EXPECT_FALSE(hints[0]->SubMain->ActiveSelf());

    Build(0, 1);
    List().Show();
    EXPECT_FALSE(List().currentHint);
}

TEST_F(LevelHintTest, DisablingTheListKillsEveryHint) {
    Build(2, 2);
    // No kill is called here; deactivating the level's object has to be enough to retire both
    // hints.
    level->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(List().IsThereAnyLive());
}

} // namespace
