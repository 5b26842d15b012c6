/*
 * Checks which hint the level's list shows when the current mechanic has no live hint, and how the
 * button reacts as hints are retired one by one. The list falls back first to the hint it chose
 * last and then to the first pair's hint. Pairing is left to each test, so the table can pair
 * afresh for every row after an earlier row has killed a hint.
 */
#include "game/levels/LevelHint.h"
#include "game/levels/hints/HintBase.h"
#include "game/levels/hints/HintPanel.h"
#include "game/levels/mechanics/DrawUtility.h"
#include "tests/support/HintsFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

/// A level with three draw steps, hint i paired with mechanic i.
class HintChoice : public testing_support::HintLevelTest {
protected:
    void SetUp() override {
        HintLevelTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            const auto index = std::to_string(i);
            steps.push_back(AddMechanic<game::DrawUtility>("Draw_" + index));
            hintsInOrder.push_back(AddHint("Hint_" + index, {{0, 0, 0}, {100, 0, 0}}));
        }
    }
    void Pair() { PairHints({steps.begin(), steps.end()}); }
    game::LevelHint& List() { return *level->LevelHint; }
    /// Which hint is shown, by position; -1 for none, -2 for several.
    int Shown() const {
        int shown = -1;
        for (std::size_t i = 0; i < hintsInOrder.size(); ++i) {
            if (!IsShown(hintsInOrder[i])) continue;
            // The first visible hint gives its index and a second turns that into -2, which a
            // third leaves alone: hints 0 and 2 give 0, then -2.
            shown = shown == -1 ? static_cast<int>(i) : -2;
        }
        return shown;
    }
    void HideAll() {
        for (const auto& hint : hintsInOrder) hint->Hide();
    }

    std::vector<engine::Ref<game::MechanicBase>> steps;
    std::vector<engine::Ref<game::Hint>> hintsInOrder;
};

// The main choices (current mechanic first, else the first live hint) are the hint list's own
// tests; these are the fall-backs when the current mechanic has no live hint.
TEST_F(HintChoice, WithoutALiveHintOfTheCurrentMechanicShowFallsBack) {
    const struct Row {
        const char* name;
        std::function<void()> arrange;
        int expected;
    } rows[] = {
        {"the current mechanic's hint retired: the hint chosen last",
         [this] {
             // Showing with step 1 current makes hint 1 the last choice. Step 2 then becomes
             // current with its hint killed, so the list has to go back to hint 1.
             level->currentMechanic = steps[1];
             List().Show();
             level->currentMechanic = steps[2];
             hintsInOrder[2]->Kill();
         },
         1},
        {"the current mechanic's hint retired and none chosen yet: the first pair's hint",
         [this] {
             // Nothing has been shown in this row, so there is no last choice to return to.
             hintsInOrder[2]->Kill();
             level->currentMechanic = steps[2];
         },
         0},
        {"a current mechanic without a hint: the first pair's hint",
         [this] { level->currentMechanic = AddMechanic<game::DrawUtility>("Extra"); }, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        level->currentMechanic = {};
        // The first row leaves hint 1 as the last choice; if that were kept, the second row would
        // show hint 1 instead of hint 0.
        List().currentHint = {};
        Pair();
        row.arrange();
        // The first row shows a hint while arranging. Hiding it here makes sure that what is
        // visible afterwards comes from the Show under test.
        HideAll();
        List().Show();
        EXPECT_EQ(Shown(), row.expected);
        EXPECT_EQ(List().currentHint, engine::Ref<game::HintBase>(hintsInOrder[row.expected]));
    }
}

TEST_F(HintChoice, RetiringTheLastLiveHintDisablesTheButtonButKeepsItVisible) {
    Pair();
    Panel().ActivateHintButton();
    List().Show();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        List().Kill(steps[i]);
        // With three steps the button stays enabled after the first and second kill and is
        // disabled after the third.
        EXPECT_EQ(Panel().HintBtn->Enabled(), i + 1 < steps.size());
        EXPECT_TRUE(Button()->ActiveSelf());
    }
    EXPECT_FALSE(List().IsThereAnyLive());
}

} // namespace
