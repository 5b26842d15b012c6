// The counter levels (a number set with minus and plus, checked by submit) and the code lock on
// their shipped assets: the number at load, the floor at 0, the wrong-answer cross, the target's
// completion, and the code's accepted and rejected presses with their prompts.
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LevelPromptLocalization.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/core/localization/TitlePanel.h"
#include "tests/game/levels/scripts/ShippedLevelFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace CounterAndCodeLevelsTest {

using testing_support::TableDelay;

class TapPuzzleTest : public testing_support::ShippedLevelTest {
protected:
    using ShippedLevelTest::TapObject;
    /// `times` presses on the object at `path`.
    void TapObject(const std::string& path, int times) {
        for (int i = 0; i < times; ++i) TapObject(path);
    }
};

struct CounterRow {
    const char* className;
    const char* remoteName;
    /// The number the asset shows at load and the one that solves it.
    int start;
    int target;
    TableDelay delay;
    /// Current when the next-level panel appears.
    int animation;
};

void PrintTo(const CounterRow& row, std::ostream* out) {
    *out << row.className;
}

// Transcribed from the level tables, not from the scripts or the manifest.
const CounterRow kCounterLevels[] = {
    {"Level_582", "LV_582", 1, 9, {{}, 1.f}, 0},
    {"Level_606", "LV_606", 12, 21, {{1}}, 1},
    {"Level_607", "LV_607", 3, 5, {{}, 1.f}, 0},
};

class CounterLevel : public TapPuzzleTest, public ::testing::WithParamInterface<CounterRow> {
protected:
    std::string Number() const {
        return Object("Mechanics/numberText")
            ->GetSceneObject()
            ->GetComponent<engine::Text>()
            ->GetText();
    }
};

TEST_P(CounterLevel, StopsAtZeroCrossesAWrongSubmitAndCompletesAtItsTarget) {
    const auto& row = GetParam();
    ASSERT_TRUE(Play(row.remoteName));
    EXPECT_EQ(RegisteredName(), row.className);
    EXPECT_EQ(Number(), std::to_string(row.start)) << "the asset's number stands until a press";

    TapObject("Mechanics/minusTap", row.start + 2);
    EXPECT_EQ(Number(), "0") << "minus never goes below 0";
    TapObject("Mechanics/submitTap");
    EXPECT_TRUE(CrossShown());
    RunFor(0.9f);
    EXPECT_TRUE(CrossShown());
    RunFor(0.2f);
    EXPECT_FALSE(CrossShown()) << "the cross goes 1 s after the wrong submit";
    EXPECT_EQ(completions, 0);

    // Past the target and back: no upper bound, and the target still solves it.
    TapObject("Mechanics/plusTap", row.target + 1);
    EXPECT_EQ(Number(), std::to_string(row.target + 1));
    TapObject("Mechanics/minusTap");
    TapObject("Mechanics/submitTap");
    EXPECT_FALSE(CrossShown());
    ExpectOneCompletionAfter(row.delay);
    RunFor(delays.front() + 0.8f);
    EXPECT_EQ(CurrentAnimation(), row.animation);
}

INSTANTIATE_TEST_SUITE_P(Rows, CounterLevel, ::testing::ValuesIn(kCounterLevels),
                         [](const auto& row) { return std::string(row.param.className); });

TEST_F(TapPuzzleTest, Level607EggsShowAndTakePressesOnceTheFirstItemLeavesItsTarget) {
    ASSERT_TRUE(Play("LV_607"));
    const auto eggImage = [this] {
        return Object("Mechanics/eggTap2")->GetSceneObject()->GetComponent<engine::Image>();
    };
    EXPECT_FALSE(eggImage()->Enabled()) << "the eggs are neither drawn nor touchable at first";
    // Dropped back onto its own target: it goes back and the eggs stay hidden.
    const auto start = PositionOf(Mechanic(0));
    Drag(start, {start.x + 30.f, start.y + 30.f});
    Release({start.x + 30.f, start.y + 30.f});
    RunFor(0.5f);
    EXPECT_FALSE(eggImage()->Enabled());
    EXPECT_NEAR(PositionOf(Mechanic(0)).y, start.y, 1e-3f);

    DragAlongHint(0);
    RunFor(0.2f);
    EXPECT_TRUE(eggImage()->Enabled());
    EXPECT_FALSE(Object("Art/passiveTrigger")->GetSceneObject()->ActiveSelf());
    TapObject("Mechanics/eggTap2");
    EXPECT_TRUE(Object("Mechanics/eggTap2/Revealed")->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(completions, 0) << "the eggs are counted by the player, not the level";
}

class CodeLock : public TapPuzzleTest {
protected:
    std::string Prompt() {
        return Root().UiManager->TitlePanel->LevelPromptLocalization->Text()->GetText();
    }
    static std::string Translation(const std::string& key) {
        return game::LocalizationManagerFV::Translate(key).value_or(std::string());
    }
    void PressButton(int k) { TapObject("Mechanics/taps_" + std::to_string(k)); }
    bool Marked(int k) const {
        return Object("Art/sprites_" + std::to_string(k) + "/Mark")->GetSceneObject()->ActiveSelf();
    }
};

TEST_F(CodeLock, AcceptsTheFirstFourButtonsInOrderAndResetsOnAWrongOne) {
    ASSERT_TRUE(Play("LV_583"));
    ASSERT_FALSE(Translation("LV_583").empty()) << "the prompts ship in the localization data";
    ASSERT_FALSE(Translation("LV_583_2").empty());

    PressButton(0);
    PressButton(1);
    EXPECT_TRUE(Marked(0));
    EXPECT_TRUE(Marked(1));
    EXPECT_EQ(Prompt(), Translation("LV_583_2"));

    // The first button again is wrong: every mark goes and the first prompt returns.
    PressButton(0);
    EXPECT_FALSE(Marked(0));
    EXPECT_FALSE(Marked(1));
    EXPECT_EQ(Prompt(), Translation("LV_583"));
    // The hints of the buttons accepted before stay killed.
    level->LevelHint->Show();
    EXPECT_EQ(level->LevelHint->currentHint, level->LevelHint->Hints.at(2));

    // A button past the fourth is always wrong.
    PressButton(0);
    PressButton(4);
    EXPECT_FALSE(Marked(0));
    EXPECT_EQ(completions, 0);

    for (int k = 0; k < 4; ++k) PressButton(k);
    EXPECT_FALSE(Object("Art/vault")->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(Object("Art/finalSkeleton")->GetSceneObject()->ActiveSelf());
    ASSERT_EQ(completions, 1);
    EXPECT_NEAR(delays.front(),
                game::SkeletonTools::Duration(Object("Art/finalSkeleton")
                                                  ->GetSceneObject()
                                                  ->GetComponent<engine::Skeleton>(),
                                              0),
                1e-4f);
    EXPECT_EQ(Prompt(), Translation("LV_583_2")) << "the prompt stays until the next level";
}

} // namespace CounterAndCodeLevelsTest
