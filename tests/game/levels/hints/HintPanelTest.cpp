/*
 * Exercises the hint button through the game's events: when it is visible, which of its three
 * looks it wears, and what a press spends. The free-hint flag and the owned quantity live in
 * stores outside the panel, so tests set them first and then raise PlayScreen, which brings up the
 * button with the matching look. Being hidden and being disabled are separate states, and tests
 * check them separately.
 */
#include "game/levels/hints/HintPanel.h"

#include "engine/storage/StoredPreferences.h"
#include "game/core/EventManager.h"
#include "game/levels/mechanics/DrawUtility.h"
#include "tests/support/HintsFixture.h"

#include <string>
#include <vector>

namespace {

using engine::StoredPreferences;

/// A level with two draw steps on the running scene, its hint list paired.
class HintButton : public testing_support::HintLevelTest {
protected:
    void SetUp() override {
        HintLevelTest::SetUp();
        first = AddMechanic<game::DrawUtility>("Draw_0");
        second = AddMechanic<game::DrawUtility>("Draw_1");
        firstHint = AddHint("Hint_0", {{0, 0, 0}, {100, 0, 0}, {200, 0, 0}});
        secondHint = AddHint("Hint_1", {{0, 100, 0}, {100, 100, 0}});
        PairHints({first, second});
    }

    /// Which look is on: "free", "amount", "rewarded", "" for none, "several".
    std::string Look() {
        std::string look;
        const std::pair<const char*, engine::Ref<engine::SceneObject>> looks[] = {
            {"free", Panel().FreeGO},
            {"amount", Panel().AmountGO},
            {"rewarded", Panel().RewardedGO}};
        for (const auto& [name, object] : looks) {
            if (!object->ActiveSelf()) continue;
            // A second active look replaces the first name with "several", so two looks on at once
            // cannot pass for one.
            look = look.empty() ? name : "several";
        }
        return look;
    }
    // Asks about the whole hierarchy, so a button under an inactive parent does not count as
    // pressable.
    bool ButtonPressable() { return Button()->ActiveInHierarchy() && Panel().HintBtn->Enabled(); }
    std::string AmountText() { return Panel().HintAmountText->GetText(); }
    static int Owned() { return framework::Holdra::GetOwnedQuantity("hints"); }
    // Sets both stores together, because a fresh install already holds a free hint that would
    // otherwise influence the look.
    static void Own(int hints, bool freeHint) {
        framework::Holdra::SetOwnedQuantity("hints", hints);
        StoredPreferences::SetInt("HasFreeHint", freeHint ? 1 : 0);
    }

    engine::Ref<game::MechanicBase> first;
    engine::Ref<game::MechanicBase> second;
    engine::Ref<game::Hint> firstHint;
    engine::Ref<game::Hint> secondHint;
};

TEST_F(HintButton, ThePlayScreenShowsTheButtonAndTheNextLevelPanelHidesIt) {
    EXPECT_FALSE(Button()->ActiveSelf()) << "hidden between levels";
    Hub().PlayScreen();
    EXPECT_TRUE(ButtonPressable());
    Hub().ShowNextLevelPanel();
    EXPECT_FALSE(Button()->ActiveSelf());
}

TEST_F(HintButton, PressingItSpendsTheFreeHintAndShowsTheNextHint) {
    ASSERT_EQ(StoredPreferences::GetInt("HasFreeHint", 0), 1) << "a fresh install's gift";
    Hub().PlayScreen();
    EXPECT_EQ(Look(), "free");

    TapHintButton();
    EXPECT_TRUE(IsShown(firstHint));
    EXPECT_TRUE(firstHint->isPlaying);
    EXPECT_FALSE(IsShown(secondHint));
    // The default of -1 separates a stored 0 from a key that is missing.
    EXPECT_EQ(StoredPreferences::GetInt("HasFreeHint", -1), 0);
    EXPECT_FALSE(Button()->ActiveSelf()) << "hidden once the hint shows";

    // The button is hidden after the press, so another play screen is needed to bring it back with
    // a newly chosen look.
    Hub().PlayScreen();
    EXPECT_EQ(Look(), "rewarded") << "nothing owned, nothing free";
}

TEST_F(HintButton, PressingItSpendsOneOwnedHint) {
    Own(2, false);
    Hub().PlayScreen();
    EXPECT_EQ(Look(), "amount");
    EXPECT_EQ(AmountText(), "2");

    TapHintButton();
    EXPECT_TRUE(IsShown(firstHint));
    EXPECT_EQ(Owned(), 1);
    EXPECT_EQ(AmountText(), "1");

    // The level's first step is done: the button comes back for the next one.
    level->LevelHint->Kill(first);
    level->LevelHint->ShowHintBtn();
    EXPECT_TRUE(ButtonPressable());
    TapHintButton();
    EXPECT_TRUE(IsShown(secondHint));
    EXPECT_EQ(Owned(), 0);
    EXPECT_EQ(AmountText(), "0");
}

TEST_F(HintButton, WithoutAFreeOrOwnedHintAPressShowsNothingYet) {
    Own(0, false);
    Hub().PlayScreen();
    ASSERT_EQ(Look(), "rewarded");
    TapHintButton();
    EXPECT_FALSE(IsShown(firstHint));
    // A press with nothing to spend leaves the button in place, and the quantity does not drop
    // below zero.
    EXPECT_TRUE(Button()->ActiveSelf());
    EXPECT_EQ(Owned(), 0);
}

TEST_F(HintButton, ShowHintBtnBringsTheButtonBackOnlyWhileALiveHintRemains) {
    Hub().PlayScreen();
    Panel().DeActivateHintButton();
    Panel().ShowHintBtn();
    EXPECT_TRUE(ButtonPressable());

    Panel().DeActivateHintButton();
    // With no live hint left, ShowHintBtn must leave the button hidden.
    level->LevelHint->KillAll();
    Panel().ShowHintBtn();
    EXPECT_FALSE(Button()->ActiveSelf());
    // ActivateHintButton skips that check, so a caller that wants the button only while hints
    // remain has to use ShowHintBtn.
    Panel().ActivateHintButton();
    EXPECT_TRUE(ButtonPressable()) << "activation asks for no live hint";
}

TEST_F(HintButton, ADisabledButtonStaysVisibleAndIgnoresPresses) {
    Hub().PlayScreen();
    // Disabling blocks presses but leaves the object active, unlike DeActivateHintButton, which
    // hides it.
    Panel().DisableHintButton();
    EXPECT_TRUE(Button()->ActiveSelf());
    TapHintButton();
    EXPECT_FALSE(IsShown(firstHint));
    // The free hint is still there, so the ignored press spent nothing.
    EXPECT_EQ(StoredPreferences::GetInt("HasFreeHint", -1), 1);
}

TEST_F(HintButton, SubtractingWithoutARemoverOnlyRefreshesTheCount) {
    Own(3, false);
    // The subscribers of this event do the actual removal. Without them SubtractHint merely
    // rewrites the text from the quantity, which stays at 3.
    Manager().onRemoveHint.Clear();
    // A placeholder that no count can produce, so the later "3" must have been written by
    // SubtractHint.
    Panel().HintAmountText->SetText("?");
    Panel().SubtractHint();
    EXPECT_EQ(Owned(), 3);
    EXPECT_EQ(AmountText(), "3");
}

TEST_F(HintButton, AddingHintsRefreshesTheCountAndTheLook) {
    Own(0, false);
    Hub().PlayScreen();
    ASSERT_EQ(Look(), "rewarded");
    // Writes the store directly, so the text can change only through the event raised next. The
    // look is checked after AddHint.
    framework::Holdra::SetOwnedQuantity("hints", 5);
    Manager().onUpdateText.Raise();
    EXPECT_EQ(AmountText(), "5");
    Panel().AddHint(5);
    EXPECT_EQ(Look(), "amount");
}

TEST_F(HintButton, ADestroyedPanelLeavesNoListenerBehind) {
    // Other objects may listen to these shared events, so the test compares counts before and
    // after and expects one fewer. The manager's three events below must end up with no listener
    // at all.
    const auto playScreen = Hub().OnPlayScreen.Count();
    const auto nextLevel = Hub().OnShowNextLevelPanel.Count();
    engine::Destroy(Panel().GetSceneObject());
    Frame();
    EXPECT_EQ(Hub().OnPlayScreen.Count(), playScreen - 1);
    EXPECT_EQ(Hub().OnShowNextLevelPanel.Count(), nextLevel - 1);
    EXPECT_TRUE(Manager().onCloseHintButton.Empty());
    EXPECT_TRUE(Manager().onSubtractHint.Empty());
    EXPECT_TRUE(Manager().onUpdateText.Empty());
    Manager().SetHintType(); // The look handler of the destroyed panel does nothing.
    // Raised once more after the destruction: a subscription left behind would call into the
    // destroyed panel here.
    Hub().PlayScreen();
}

class HintPanelStart : public testing_support::GameSceneTest {};

TEST_F(HintPanelStart, TheFirstLookRequestAfterStartShowsNothingTheNextShowsTheType) {
    LoadGameScene();
    auto& panel = *Ui().HintPanel;
    // The first request after the scene starts is swallowed and leaves all three looks off; the
    // same call repeated then turns on the free look. Code that needs a look straight after start
    // has to allow for this.
    panel.SetHintTypeVisuals();
    for (const auto& look : {panel.FreeGO, panel.AmountGO, panel.RewardedGO}) {
        EXPECT_FALSE(look->ActiveSelf());
    }
    panel.SetHintTypeVisuals();
    EXPECT_TRUE(panel.FreeGO->ActiveSelf());
    EXPECT_FALSE(panel.AmountGO->ActiveSelf());
    EXPECT_FALSE(panel.RewardedGO->ActiveSelf());
}

} // namespace
