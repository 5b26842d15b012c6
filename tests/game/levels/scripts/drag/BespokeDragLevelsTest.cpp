// The bespoke drag puzzles on their shipped assets: each solved by its moves completes once
// with its own delay and ends on its own animation; then the rules of each puzzle.
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/sprites/SpriteRenderer.h"
#include "game/core/tools/RandomSource.h"
#include "game/levels/mechanics/MechanicExtras.h"
#include "game/levels/mechanics/drag/Drag.h"
#include "tests/game/levels/scripts/drag/DragLevelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace drag_levels_test {

using testing_support::Dr;
using testing_support::Move;

struct BespokeCase {
    const char* className;
    /// Drags along the hints of these entries of `Mechanics`, in order, solve it.
    std::vector<Move> moves;
    TableDelay delay;
    /// The animation of `Skeleton_0` current when the next-level panel shows.
    int finalAnimation;
};

// Transcribed from the level descriptions, independently of the scripts and the manifest.
const std::vector<BespokeCase> kBespokeLevels = {
    {"Level_613", {Dr(0), Dr(1), Dr(2)}, Sec(1), 0},
    {"Level_621", {Dr(0), Dr(1), Dr(2), Dr(3)}, Sec(1), 0},
    {"Level_619", {Dr(0), Dr(1), Dr(2), Dr(3)}, Sec(1), 0},
    {"Level_605", {Dr(1)}, Sec(1), 0},
    // The first-list items of both pairs: each match removes its partner too.
    {"Level_622", {Dr(0), Dr(1)}, Sec(1), 0},
};

class BespokeLevel : public DragLevelTest, public ::testing::WithParamInterface<BespokeCase> {};

TEST_P(BespokeLevel, ItsMovesCompleteItOnceWithItsDelayAndEndOnItsAnimation) {
    const auto& row = GetParam();
    ASSERT_TRUE(Play(row.className));
    EXPECT_EQ(RegisteredName(), row.className);
    RunFor(1.1f);
    SolveWith(row.moves, 1.2f, 3.f);
    ExpectOneCompletionAfter(row.delay);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(RunUntilPanel(Evaluate(row.delay) + 2.f));
    EXPECT_EQ(CurrentAnimation(), row.finalAnimation);
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, BespokeLevel, ::testing::ValuesIn(kBespokeLevels),
                         [](const auto& row) { return std::string(row.param.className); });

class BespokeRuleTest : public DragLevelTest {
protected:
    engine::Ref<game::Drag> Item(std::size_t index) const {
        return Mechanic(index)->GetSceneObject()->GetComponent<game::Drag>();
    }
    Vector2 TargetCentre(const std::string& name) const {
        return Object("Play/" + name)->GetTransform()->Position().XY();
    }
    /// The item at `from` held over the target `name` (its lifted part inside) and released.
    void DropFrom(Vector2 from, const std::string& name) {
        const Vector2 centre = TargetCentre(name);
        Drag(from, {centre.x, centre.y - 115.f});
        Release({centre.x, centre.y - 115.f});
    }
    void DropOn(std::size_t index, const std::string& name) {
        DropFrom(PositionOf(Mechanic(index)), name);
    }
    float VisualScale(std::size_t index) const {
        return Item(index)->MechanicExtras->GetTransform()->LocalScale().x;
    }
};

TEST_F(BespokeRuleTest, OwnTargetItemsCountOnlyOnTheirOwnTargetAndTheLastOneCompletes) {
    ASSERT_TRUE(Play("Level_613"));
    const Vector2 start = PositionOf(Mechanic(0));
    // Item 0 belongs to "PassiveTrigger_0"; on item 1's target it goes back and counts nothing.
    DropOn(0, "PassiveTrigger_1");
    RunFor(1.5f);
    EXPECT_EQ(PositionOf(Mechanic(0)), start);
    EXPECT_EQ(level->CounterCurrentLevel, 0);
    DragAlongHint(0);
    DragAlongHint(1);
    RunFor(1.5f);
    EXPECT_EQ(level->CounterCurrentLevel, 2);
    EXPECT_EQ(completions, 0) << "two of three delivered";
    EXPECT_EQ(PositionOf(Mechanic(0)), TargetCentre("PassiveTrigger_0"))
        << "a delivered item stays on its target";
    DragAlongHint(2);
    RunFor(0.2f);
    ExpectOneCompletionAfter(Sec(1));
}

TEST_F(BespokeRuleTest, HeldItemGrowsAndShrinksBackWhetherOrNotTheDropCounts) {
    ASSERT_TRUE(Play("Level_619"));
    Press(PositionOf(Mechanic(0)));
    EXPECT_FLOAT_EQ(VisualScale(0), 1.5f);
    Release(PositionOf(Mechanic(0)));
    EXPECT_FLOAT_EQ(VisualScale(0), 1.f);
    DragAlongHint(0);
    EXPECT_FLOAT_EQ(VisualScale(0), 1.f);
    EXPECT_FALSE(Item(0)->GetSceneObject()->ActiveSelf()) << "delivered: hidden";
    EXPECT_TRUE(Object("Art/Picture_0")->ActiveSelf()) << "its picture shows";
}

TEST_F(BespokeRuleTest, RealItemOnTheOtherRealItemsTargetGoesBackAndEitherOnItsOwnCompletes) {
    ASSERT_TRUE(Play("Level_605"));
    const Vector2 start = PositionOf(Mechanic(0));
    DropOn(0, "PassiveTrigger_1");
    RunFor(1.2f);
    EXPECT_EQ(PositionOf(Mechanic(0)), start);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(CrossShown());
    DropOn(0, "PassiveTrigger_0");
    RunFor(0.2f);
    ExpectOneCompletionAfter(Sec(1));
    EXPECT_EQ(Item(0)->MechanicExtras->itemSprite->SortingOrder(), 21);
}

TEST_F(BespokeRuleTest, PairsMatchFromEitherSideButNotBeforeTheFirstPress) {
    ASSERT_TRUE(Play("Level_622"));
    RunFor(1.1f);
    // The second-list item of pair 0 put on its target without a press: the one-second timer
    // alone matches nothing.
    Item(2)->GetTransform()->SetPosition(engine::Vector3(TargetCentre("PassiveTrigger_0")));
    RunFor(2.f);
    EXPECT_EQ(level->CounterCurrentLevel, 0);
    // Dropped there, it matches pair 0 from the second list; both leave after the animation.
    DropOn(2, "PassiveTrigger_0");
    EXPECT_EQ(level->CounterCurrentLevel, 1);
    RunFor(1.1f);
    EXPECT_FALSE(Item(2)->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(Item(0)->GetSceneObject()->ActiveSelf());
    DropOn(1, "PassiveTrigger_7");
    RunFor(0.1f);
    ExpectOneCompletionAfter(Sec(1));
}

TEST_F(BespokeRuleTest, SortingShowsOneItemAtATimeReturnsWrongDropsAndEndsAtTheSixth) {
    game::RandomSource::Seed(7);
    ASSERT_TRUE(Play("Level_623"));
    const auto current = [this] { return level->currentMechanic; };
    auto shown = current();
    ASSERT_TRUE(shown);
    const auto isWoman = [](const engine::Ref<game::MechanicBase>& item) {
        return item->GetSceneObject()->Name().starts_with("Woman");
    };
    // The other category's target: back to where it stood, still the current item.
    const Vector2 start = PositionOf(shown);
    DropFrom(start, isWoman(shown) ? "PassiveTrigger_1" : "PassiveTrigger_0");
    RunFor(1.2f);
    EXPECT_EQ(current(), shown);
    EXPECT_EQ(PositionOf(shown), start);
    EXPECT_EQ(level->CounterCurrentLevel, 0);

    int placedWomen = 0;
    for (int placement = 0; placement < 6; ++placement) {
        SCOPED_TRACE("placement " + std::to_string(placement));
        shown = current();
        ASSERT_TRUE(shown->GetSceneObject()->ActiveSelf());
        const bool woman = isWoman(shown);
        DropFrom(PositionOf(shown), woman ? "PassiveTrigger_0" : "PassiveTrigger_1");
        EXPECT_EQ(level->CounterCurrentLevel, placement + 1);
        // The n-th placed item of a category stands on that category's placing point n.
        const int n = woman ? placedWomen++ : placement - placedWomen;
        const auto point =
            Object(std::string(woman ? "Mechanics/Points_1/Point_" : "Mechanics/Points_2/Point_") +
                   std::to_string(n));
        EXPECT_EQ(PositionOf(shown), point->GetTransform()->Position().XY());
        if (placement < 5) EXPECT_NE(current(), shown) << "the next item shows";
    }
    EXPECT_EQ(current(), shown) << "the sixth placement shows no other item";
    ExpectOneCompletionAfter(Sec(1));
}

} // namespace drag_levels_test
