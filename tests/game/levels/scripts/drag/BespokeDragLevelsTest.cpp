// The bespoke drag puzzles on their shipped assets: each solved by its moves completes once
// with its own delay and ends on its own animation; then the rules of each puzzle.
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/math/Random.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/core/ui/CustomButton.h"
#include "game/levels/mechanics/MechanicExtras.h"
#include "game/levels/mechanics/drag/Drag.h"
#include "tests/game/levels/scripts/drag/DragLevelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace drag_levels_test {

using testing_support::Dr;
using testing_support::Move;

/// The shipped bespoke levels, with the moves their tests make.
class BespokeLevelTest : public DragLevelTest {
public:
    // Solutions of the levels that no plain drag along the hints solves.
    void SolveColourSort() {
        DropOnSlot(1, ConeSlot(1, 1));
        for (const auto& [scoop, cone, slot] :
             {std::tuple{0, 0, 0}, {2, 0, 2}, {3, 1, 0}, {5, 1, 2}}) {
            DropOnSlot(static_cast<std::size_t>(scoop), ConeSlot(cone, slot));
        }
    }
    void SolveTiles() {
        DropOnSlot(0, SlotAt("Play/Slot_0"));
        DropOnSlot(2, SlotAt("Play/Slot_2"));
    }
    void SolveSorting() {
        for (int placement = 0; placement < 6; ++placement) {
            const auto shown = level->currentMechanic;
            const bool woman = shown->GetSceneObject()->Name().starts_with("Woman");
            DropFrom(PositionOf(shown), woman ? "PassiveTrigger_0" : "PassiveTrigger_1");
        }
    }
    void SolveCatching() {
        const Vector2 finger{50.f, -500.f};
        Drag(PositionOf(Mechanic(0)), finger);
        for (int material = 0; material < 4; ++material) HoldUntilCaught(finger);
    }
    void SolveArrows() {
        const Vector2 right =
            ScreenOf(Object("Mechanics/ArrowRight")->GetTransform()->Position().XY());
        PressScreen(right);
        for (int frame = 0; completions == 0 && frame < 500; ++frame) StepFrame();
        ReleaseScreen(right);
    }
    void SolveRub() {
        const Vector2 finger = ScreenAt(0);
        PressScreen(finger);
        ReleaseScreen(MoveScreen(finger, {3.f, 3.f}, 110));
    }
    void SolveShake() {
        const Vector2 finger = ScreenAt(0);
        PressScreen(finger);
        MoveScreen(MoveScreen(finger, {100.f, 0.f}, 11), {-100.f, 0.f}, 11);
        StepFrame();
    }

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
    engine::Ref<engine::Transform> Material(int index) const {
        return Object("Play/PassiveTrigger_" + std::to_string(index))->GetTransform();
    }
    std::string CakePicture() const {
        return Item(0)->MechanicExtras->itemSprite->GetSprite().name;
    }
    /// The finger held at `finger` until the cake's picture changes or `limit` seconds have
    /// passed.
    void HoldUntilCaught(Vector2 finger, float limit = 7.f) {
        const auto before = CakePicture();
        for (float held = 0.f; CakePicture() == before && held < limit; held += 0.05f) {
            MoveTo(finger);
        }
    }
    /// The held item shows its touching part this far above the finger.
    static constexpr float kLift = 230.f;

    /// Item `index` lifted where it stands and dropped with its touching part on `slot`.
    void DropOnSlot(std::size_t index, Vector2 slot) {
        const Vector2 finger{slot.x, slot.y - kLift};
        Drag(PositionOf(Mechanic(index)), finger);
        Release(finger);
    }
    Vector2 SlotAt(const std::string& path) const {
        return Object(path)->GetTransform()->Position().XY();
    }
    /// The names of the scoops in cone `cone`'s holder, in order.
    std::vector<std::string> Holder(int cone) const {
        const auto holder =
            Object("Mechanics/Cone_" + std::to_string(cone) + "/Holder")->GetTransform();
        std::vector<std::string> names;
        for (int i = 0; i < holder->ChildCount(); ++i) {
            names.push_back(holder->GetChild(i)->GetSceneObject()->Name());
        }
        return names;
    }
    Vector2 ConeSlot(int cone, int slot) const {
        return SlotAt("Mechanics/Cone_" + std::to_string(cone) + "/Slot_" + std::to_string(slot));
    }
    // One physics step to a frame: the gesture levels read the finger movement of the frame
    // once per physics step. The step runs before the frame's input, so a frame's press or move
    // is seen by the next frame's step.
    void StepFrame() { engine::Engine::Current().Step(engine::Time::PhysicsStep()); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) StepFrame();
    }
    /// Screen-point finger steps: down at `at`, moves by `by` `count` times, each in its frame.
    void PressScreen(Vector2 at) {
        engine::Input::InjectPointerDown(engine::kPrimaryFinger, at);
        StepFrame();
    }
    Vector2 MoveScreen(Vector2 from, Vector2 by, int count) {
        for (int i = 0; i < count; ++i) {
            from = {from.x + by.x, from.y + by.y};
            engine::Input::InjectPointerMove(engine::kPrimaryFinger, from);
            StepFrame();
        }
        return from;
    }
    void ReleaseScreen(Vector2 at) {
        engine::Input::InjectPointerUp(engine::kPrimaryFinger, at);
        StepFrame();
    }
    Vector2 ScreenAt(std::size_t index) const { return ScreenOf(PositionOf(Mechanic(index))); }
};

/// The length of animation `animation` of the level's skeleton at `path` ("Art/Dog").
struct OtherAnimation {
    const char* path = nullptr;
    int animation = 0;
};

struct BespokeCase {
    const char* className;
    /// Drags along the hints of these entries of `Mechanics`, in order, solve it (or `solve`).
    std::vector<Move> moves;
    /// The delay of the last completion call, with `other` added.
    TableDelay delay;
    /// The animation of `Skeleton_0` current when the next-level panel shows.
    int finalAnimation;
    /// Completion calls in the winning step.
    int completions = 1;
    OtherAnimation other{};
    /// Made instead of `moves` where no drag along a hint solves the level.
    void (BespokeLevelTest::*solve)() = nullptr;
};

// Transcribed from the level descriptions, independently of the scripts and the manifest.
const std::vector<BespokeCase> kBespokeLevels = {
    {"Level_613", {Dr(0), Dr(1), Dr(2)}, Sec(1), 0},
    {"Level_621", {Dr(0), Dr(1), Dr(2), Dr(3)}, Sec(1), 0},
    {"Level_619", {Dr(0), Dr(1), Dr(2), Dr(3)}, Sec(1), 0},
    {"Level_605", {Dr(1)}, Sec(1), 0},
    // The first-list items of both pairs: each match removes its partner too.
    {"Level_622", {Dr(0), Dr(1)}, Sec(1), 0},
    {"Level_593", {Dr(0)}, kD1, 1},
    // The drag's own completion with animation 1, then the level's with animation 2.
    {"Level_581", {Dr(0)}, {{2}}, 2, 2},
    {"Level_629", {Dr(0)}, Sec(1), 1},
    {"Level_609", {Dr(0), Dr(1), Dr(2), Dr(3)}, Sec(1), 1},
    {"Level_626", {Dr(0), Dr(1)}, {{4}}, 0, 1, {"Art/Dog", 3}},
    // The third item shows once the second one's animation 3 has played.
    {"Level_620", {Dr(0), Dr(1)}, {{5}}, 5},
    {"Level_624", {Dr(0)}, Sec(1), 3},
    // Animation 2 follows animation 1, whose length is the delay.
    {"Level_588", {Dr(0), Dr(1), Dr(2)}, kD1, 2},
    {"Level_579", {}, Sec(1), 0, 1, {}, &BespokeLevelTest::SolveColourSort},
    {"Level_612", {}, Sec(1), 0, 1, {}, &BespokeLevelTest::SolveTiles},
    {"Level_623", {}, Sec(1), 0, 1, {}, &BespokeLevelTest::SolveSorting},
    {"Level_592", {}, Sec(1), 0, 1, {}, &BespokeLevelTest::SolveCatching},
    {"Level_584", {}, Sec(1), 1, 1, {}, &BespokeLevelTest::SolveArrows},
    {"Level_617", {}, Sec(1), 0, 1, {}, &BespokeLevelTest::SolveRub},
    {"Level_625", {}, Sec(1), 1, 1, {}, &BespokeLevelTest::SolveShake},
};

class BespokeLevel : public BespokeLevelTest, public ::testing::WithParamInterface<BespokeCase> {
protected:
    float OtherLength(const OtherAnimation& other) const {
        if (!other.path) return 0.f;
        return game::SkeletonTools::Duration(Object(other.path)->GetComponent<engine::Skeleton>(),
                                             other.animation);
    }
};

TEST_P(BespokeLevel, ItsMovesCompleteItWithItsDelayAndEndOnItsAnimation) {
    const auto& row = GetParam();
    ASSERT_TRUE(Play(row.className));
    EXPECT_EQ(RegisteredName(), row.className);
    RunFor(1.1f);
    if (row.solve) {
        (this->*row.solve)();
    } else {
        SolveWith(row.moves, 2.f, 3.f);
    }
    RunFor(0.1f);
    ASSERT_EQ(completions, row.completions);
    ASSERT_EQ(delays.size(), static_cast<std::size_t>(row.completions));
    const float delay = Evaluate(row.delay) + OtherLength(row.other);
    EXPECT_NEAR(delays.back(), delay, 1e-4f);
    ASSERT_TRUE(RunUntilPanel(delay + 2.f));
    EXPECT_EQ(CurrentAnimation(), row.finalAnimation);
    EXPECT_EQ(completions, row.completions);
}

INSTANTIATE_TEST_SUITE_P(Rows, BespokeLevel, ::testing::ValuesIn(kBespokeLevels),
                         [](const auto& row) { return std::string(row.param.className); });

class BespokeRuleTest : public BespokeLevelTest {};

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
    engine::Random::Seed(7);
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
        if (placement < 5) {
            EXPECT_NE(current(), shown) << "the next item shows";
        }
    }
    EXPECT_EQ(current(), shown) << "the sixth placement shows no other item";
    ExpectOneCompletionAfter(Sec(1));
}

TEST_F(BespokeRuleTest, EveryItemIsDrawnAtDoubleSizeWhileHeldAndADecoyReturnsAtSizeOne) {
    ASSERT_TRUE(Play("Level_593"));
    const auto decoy = Decoy(1)->GetComponent<game::Drag>();
    const auto visual = decoy->MechanicExtras->GetTransform();
    const Vector2 start = decoy->GetTransform()->Position().XY();
    Drag(start, {start.x, start.y + 300.f});
    EXPECT_FLOAT_EQ(visual->LocalScale().x, 2.f);
    Release({start.x, start.y + 300.f});
    RunFor(1.f);
    EXPECT_FLOAT_EQ(visual->LocalScale().x, 1.f);
    EXPECT_EQ(decoy->GetTransform()->Position().XY(), start);
    EXPECT_FALSE(CrossShown());
    Press(PositionOf(Mechanic(0)));
    EXPECT_FLOAT_EQ(VisualScale(0), 2.f) << "the real item grows too";
}

TEST_F(BespokeRuleTest, LeavingTheZoneCompletesAtOnceButMovingWithinItDoesNothing) {
    ASSERT_TRUE(Play("Level_629"));
    const Vector2 start = PositionOf(Mechanic(0));
    Drag(start, {start.x, start.y + 60.f});
    RunFor(1.5f);
    EXPECT_EQ(completions, 0) << "still within the zone";
    Drag({start.x, start.y + 60.f}, {start.x + 450.f, start.y});
    RunFor(0.1f);
    ExpectOneCompletionAfter(Sec(1));
    EXPECT_EQ(CurrentAnimation(), 1);
    EXPECT_TRUE(Item(0)->IsMechanicComplete) << "it completed before any release";
    Release({start.x + 450.f, start.y});
    EXPECT_NE(PositionOf(Mechanic(0)), start) << "being complete, it is not sent back";
}

TEST_F(BespokeRuleTest, EachDeliveryShowsTheNextMoneyPictureAndAnyTargetCountsAgain) {
    ASSERT_TRUE(Play("Level_609"));
    const auto money = Object("Art/MoneyPicture")->GetComponent<engine::SpriteRenderer>();
    for (std::size_t delivery = 0; delivery < 4; ++delivery) {
        SCOPED_TRACE("delivery " + std::to_string(delivery));
        EXPECT_EQ(completions, 0);
        // Every delivery on the same target.
        DropOn(delivery, "PassiveTrigger_0");
        EXPECT_FALSE(Item(delivery)->GetSceneObject()->ActiveSelf());
        EXPECT_EQ(money->GetSprite().name, "Money_" + std::to_string(delivery));
    }
    ExpectOneCompletionAfter(Sec(1));
    EXPECT_FALSE(Object("Art/Hand")->ActiveSelf());
    EXPECT_EQ(CurrentAnimation(), 1);
}

struct CatCase {
    bool catStep;
    int catAnimation;
};

class CatEnding : public BespokeRuleTest, public ::testing::WithParamInterface<CatCase> {};

TEST_P(CatEnding, TheCatEndsOnSevenWhenStillThereAndOnSixWhenSentAway) {
    ASSERT_TRUE(Play("Level_620"));
    const auto cat = Object("Art/Cat")->GetComponent<engine::Skeleton>();
    if (GetParam().catStep) {
        // The cat item is no hinted mechanic: it is the level's `Drag_0` object.
        DropFrom(Object("Mechanics/CatItem")->GetTransform()->Position().XY(), "PassiveTrigger_0");
        EXPECT_EQ(game::SkeletonTools::GetCurrentAnimationIndex(cat), 2);
        EXPECT_FLOAT_EQ(cat->TimeScale(), 2.f);
    }
    EXPECT_FALSE(Item(1)->GetSceneObject()->ActiveSelf()) << "the third item waits";
    DragAlongHint(0);
    EXPECT_TRUE(Object("Play/PassiveTrigger_2")->ActiveSelf());
    RunFor(Duration(3) + 0.1f);
    ASSERT_TRUE(Item(1)->GetSceneObject()->ActiveSelf()) << "shown after animation 3";
    DragAlongHint(1);
    ExpectOneCompletionAfter({{5}});
    EXPECT_EQ(game::SkeletonTools::GetCurrentAnimationIndex(cat), GetParam().catAnimation);
    EXPECT_FLOAT_EQ(cat->TimeScale(), 1.f);
}

INSTANTIATE_TEST_SUITE_P(Level_620, CatEnding,
                         ::testing::Values(CatCase{false, 7}, CatCase{true, 6}),
                         [](const auto& row) {
                             return row.param.catStep ? "CatSentAway" : "CatStays";
                         });

class FallingMaterials : public BespokeLevelTest {};

TEST_F(FallingMaterials, HoldingTheCakeUnderEachMaterialCatchesItWithoutARelease) {
    ASSERT_TRUE(Play("Level_592"));
    const Vector2 finger{50.f, -500.f};
    Drag(PositionOf(Mechanic(0)), finger);
    for (int material = 0; material < 4; ++material) {
        SCOPED_TRACE("material " + std::to_string(material));
        EXPECT_EQ(completions, 0);
        HoldUntilCaught(finger);
        EXPECT_EQ(CakePicture(), "Cake_" + std::to_string(material));
        EXPECT_FALSE(Material(material)->GetSceneObject()->ActiveSelf()) << "caught: hidden";
    }
    ExpectOneCompletionAfter(Sec(1));
    EXPECT_EQ(PositionOf(Mechanic(0)), Vector2{}) << "the cake goes to the origin";
}

TEST_F(FallingMaterials, ACaughtMaterialCountsNoMoreAndAReleaseAlwaysSendsTheCakeBack) {
    ASSERT_TRUE(Play("Level_592"));
    const Vector2 start = PositionOf(Mechanic(0));
    Drag(start, {50.f, -500.f});
    HoldUntilCaught({50.f, -500.f});
    ASSERT_EQ(CakePicture(), "Cake_0");
    Release({50.f, -500.f});
    RunFor(0.5f);
    EXPECT_EQ(PositionOf(Mechanic(0)), start) << "a release never counts";
    // The caught material is hidden where it was caught: the cake put there catches nothing.
    Item(0)->MechanicExtras->GetTransform()->SetPosition(Material(0)->Position());
    RunFor(0.2f);
    EXPECT_EQ(CakePicture(), "Cake_0");
    EXPECT_EQ(completions, 0);
}

/// The swap boards: items stand on slots, one to a slot.
class SwapBoard : public BespokeLevelTest {};

// The scoops in hint order: Red, Blue, Red on cone 0, slots 0 to 2; Blue, Red, Blue on cone 1.
constexpr std::size_t kBlueOnCone0 = 1;

TEST_F(SwapBoard, ScoopsTakeNoPressUntilTheBoardIsReadAndThenSwapPlaces) {
    ASSERT_TRUE(Play("Level_579"));
    // Within the first 0.1 s the scoop does not move.
    const Vector2 start = PositionOf(Mechanic(kBlueOnCone0));
    Drag(start, {start.x + 300.f, start.y});
    Release({start.x + 300.f, start.y});
    EXPECT_EQ(PositionOf(Mechanic(kBlueOnCone0)), start);

    RunFor(0.2f);
    DropOnSlot(kBlueOnCone0, ConeSlot(1, 1));
    EXPECT_EQ(PositionOf(Mechanic(kBlueOnCone0)), ConeSlot(1, 1));
    EXPECT_EQ(PositionOf(Mechanic(4)), ConeSlot(0, 1)) << "the red scoop took its slot";
    EXPECT_EQ(Holder(0), std::vector<std::string>{"Red"});
    EXPECT_EQ(Holder(1), std::vector<std::string>{"Blue"});
}

TEST_F(SwapBoard, ADropOnItsOwnSlotOrAwayFromEverySlotLeavesTheLayoutAndTestsNothing) {
    ASSERT_TRUE(Play("Level_579"));
    RunFor(0.2f);
    DropOnSlot(0, ConeSlot(0, 0));
    EXPECT_EQ(PositionOf(Mechanic(0)), ConeSlot(0, 0));
    DropOnSlot(0, {0.f, -600.f});
    EXPECT_EQ(PositionOf(Mechanic(0)), ConeSlot(0, 0)) << "back on the slot it was lifted from";
    EXPECT_EQ(Holder(0), std::vector<std::string>{"Red"});
    // The board is unchanged: the blue scoop still swaps with the red one on cone 1.
    DropOnSlot(kBlueOnCone0, ConeSlot(1, 1));
    EXPECT_EQ(PositionOf(Mechanic(4)), ConeSlot(0, 1));
}

TEST_F(SwapBoard, ConesPassWithThreeScoopsOfOneNameNotTwoAndOnlyAfterADropOnASlot) {
    ASSERT_TRUE(Play("Level_579"));
    RunFor(0.2f);
    DropOnSlot(kBlueOnCone0, ConeSlot(1, 1));
    DropOnSlot(3, ConeSlot(1, 0));
    DropOnSlot(5, ConeSlot(1, 2));
    DropOnSlot(0, ConeSlot(0, 0));
    EXPECT_EQ(Holder(1).size(), 3u);
    EXPECT_EQ(Holder(0), (std::vector<std::string>{"Red", "Red"}));
    EXPECT_EQ(completions, 0) << "two red scoops do not pass";
    // The last red scoop released away from every slot goes back into its cone, but the test
    // runs only after a drop on a slot.
    DropOnSlot(2, {0.f, -600.f});
    EXPECT_EQ(Holder(0).size(), 3u);
    RunFor(0.5f);
    EXPECT_EQ(completions, 0);
    DropOnSlot(2, ConeSlot(0, 2));
    ExpectOneCompletionAfter(Sec(1));
    EXPECT_TRUE(Item(3)->IsMechanicComplete) << "every scoop is disabled";
}

// The tiles in hint order stand on the slots of tiles 1, 0, 3, 2.
TEST_F(SwapBoard, ASwapThatBringsBothTilesHomeCountsBothTheDroppedOneFirst) {
    ASSERT_TRUE(Play("Level_612"));
    RunFor(0.2f);
    DropOnSlot(0, SlotAt("Play/Slot_0"));
    EXPECT_FALSE(Item(0)->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(Item(1)->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(Object("Play/Slot_0")->ActiveSelf()) << "a placed tile's slot takes no other";
    const auto lines = Log().Entries();
    std::vector<std::string> placed;
    for (const auto& line : lines) {
        if (line.message.starts_with("currentPassiveTrigger ")) placed.push_back(line.message);
    }
    EXPECT_EQ(placed, (std::vector<std::string>{"currentPassiveTrigger Slot_0",
                                                "currentPassiveTrigger Slot_1"}));
    const auto tile0 = Object("Art/TileAnim_0")->GetComponent<engine::Skeleton>();
    const auto tile1 = Object("Art/TileAnim_1")->GetComponent<engine::Skeleton>();
    EXPECT_EQ(game::SkeletonTools::GetCurrentAnimationIndex(tile0), 1);
    EXPECT_EQ(game::SkeletonTools::GetCurrentAnimationIndex(tile1), 3);
    EXPECT_EQ(completions, 0);
    DropOnSlot(2, SlotAt("Play/Slot_2"));
    ExpectOneCompletionAfter(Sec(1));
    EXPECT_EQ(game::SkeletonTools::GetCurrentAnimationIndex(
                  Object("Art/TileAnim_3")->GetComponent<engine::Skeleton>()),
              7);
}

TEST_F(SwapBoard, ATileDroppedBackOnItsSlotIsTestedOnceAndStays) {
    ASSERT_TRUE(Play("Level_612"));
    RunFor(0.2f);
    const Vector2 start = PositionOf(Mechanic(0));
    const int before = Log().Count("targetPassiveTrigger: ");
    DropOnSlot(0, start);
    EXPECT_EQ(Log().Count("targetPassiveTrigger: ") - before, 1);
    EXPECT_EQ(PositionOf(Mechanic(0)), start);
    EXPECT_TRUE(Item(0)->GetSceneObject()->ActiveSelf()) << "not its target";
}

TEST_F(BespokeRuleTest, ItemsReleasedOnAZoneJumpBackAndTheLastClearedStartsTheSuccess) {
    ASSERT_TRUE(Play("Level_588"));
    const Vector2 start = PositionOf(Mechanic(0));
    // Without the lift the item follows the finger from where it was grabbed.
    Drag(start, {start.x + 60.f, start.y});
    EXPECT_EQ(PositionOf(Mechanic(0)), (Vector2{start.x + 60.f, start.y}));
    Release({start.x + 60.f, start.y});
    EXPECT_EQ(PositionOf(Mechanic(0)), start) << "still on its zone: back to its start";
    DragAlongHint(0);
    DragAlongHint(1);
    EXPECT_TRUE(Item(0)->IsMechanicComplete);
    EXPECT_EQ(PositionOf(Mechanic(0)), HintEnd(0)) << "cleared: it stays where it was dropped";
    EXPECT_EQ(completions, 0);
    DragAlongHint(2);
    EXPECT_EQ(CurrentAnimation(), 1);
    ExpectOneCompletionAfter(kD1);
    RunFor(Duration(1) + 0.1f);
    EXPECT_EQ(CurrentAnimation(), 2);
}

/// The gesture and physics levels, played one physics step to a frame.
class PhysicsStepLevel : public BespokeLevelTest {};

TEST_F(PhysicsStepLevel, RubbingCountsOnlyRightOrUpMovementAndTwoSecondsOfItComplete) {
    ASSERT_TRUE(Play("Level_617"));
    Vector2 finger = ScreenAt(0);
    PressScreen(finger);
    // Three seconds only to the left and downwards: the animation and the timer stay frozen.
    finger = MoveScreen(finger, {-2.f, 0.f}, 75);
    finger = MoveScreen(finger, {0.f, -2.f}, 75);
    EXPECT_FLOAT_EQ(level->Skeleton_0->TimeScale(), 0.f);
    EXPECT_EQ(completions, 0);
    // 1.9 s of right or up movement over several strokes, with still frames between them.
    for (int stroke = 0; stroke < 5; ++stroke) {
        finger = MoveScreen(finger, stroke % 2 == 0 ? Vector2{3.f, 0.f} : Vector2{0.f, 3.f}, 19);
        EXPECT_FLOAT_EQ(level->Skeleton_0->TimeScale(), 3.f);
        Frames(10);
        EXPECT_FLOAT_EQ(level->Skeleton_0->TimeScale(), 0.f);
    }
    EXPECT_EQ(completions, 0) << "1.9 s counted";
    MoveScreen(finger, {3.f, 3.f}, 6);
    StepFrame();
    ExpectOneCompletionAfter(Sec(1));
    ReleaseScreen(finger);
    ASSERT_TRUE(RunUntilPanel(3.f));
    EXPECT_EQ(CurrentAnimation(), 0);
}

TEST_F(PhysicsStepLevel, ShakingNeedsStrictlyMoreThanAThousandPixelsEachWayWhileHeld) {
    ASSERT_TRUE(Play("Level_625"));
    // Movement without the item held counts for nothing.
    Vector2 free{540.f, 1700.f};
    PressScreen(free);
    free = MoveScreen(free, {-100.f, 0.f}, 4);
    free = MoveScreen(free, {100.f, 0.f}, 8);
    ReleaseScreen(free);
    // Two holds: 1001 pixels to the right in all, then exactly 1000 to the left.
    Vector2 finger = ScreenAt(0);
    PressScreen(finger);
    finger = MoveScreen(finger, {100.f, 0.f}, 5);
    ReleaseScreen(finger);
    finger = ScreenAt(0);
    PressScreen(finger);
    finger = MoveScreen(finger, {167.f, 0.f}, 3);
    finger = MoveScreen(finger, {-100.f, 0.f}, 10);
    Frames(5);
    EXPECT_EQ(completions, 0) << "1001 right and exactly 1000 left";
    MoveScreen(finger, {-1.f, 0.f}, 1);
    StepFrame();
    ExpectOneCompletionAfter(Sec(1));
    EXPECT_EQ(CurrentAnimation(), 1);
    EXPECT_EQ(PositionOf(Mechanic(0)), Vector2(Item(0)->InitialPos.XY())) << "sent back";
}

TEST_F(PhysicsStepLevel, HeldArrowsPushTheManAndOnlyAHeldArrowsRayFindsTheWoman) {
    ASSERT_TRUE(Play("Level_584"));
    const auto man = Object("Art/Man")->GetTransform();
    const Vector2 start = man->Position().XY();
    const Vector2 right = ScreenOf(Object("Mechanics/ArrowRight")->GetTransform()->Position().XY());
    PressScreen(right);
    Frames(25);
    ReleaseScreen(right);
    const float pushedTo = man->Position().x;
    EXPECT_GT(pushedTo, start.x);
    Frames(10);
    EXPECT_GT(man->Position().x, pushedTo) << "released, the man keeps his motion";
    // Drifting into the woman without a held arrow completes nothing.
    const auto woman = Object("Art/Woman")->GetTransform()->Position();
    man->SetPosition(woman);
    Frames(20);
    EXPECT_EQ(completions, 0);
    // A held arrow casts the ray: it starts inside the woman and finds her, not the man.
    const Vector2 up = ScreenOf(Object("Mechanics/ArrowUp")->GetTransform()->Position().XY());
    PressScreen(up);
    StepFrame();
    ExpectOneCompletionAfter(Sec(1));
    EXPECT_FALSE(man->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(CurrentAnimation(), 1);
    ReleaseScreen(up);
    for (const char* arrow : {"ArrowRight", "ArrowLeft", "ArrowUp", "ArrowDown"}) {
        const auto button =
            Object(std::string("Mechanics/") + arrow)->GetComponent<game::CustomButton>();
        EXPECT_FALSE(button->Enabled() && button->isEnabled()) << arrow << " still reacts";
    }
}

TEST_F(PhysicsStepLevel, AMissedDropFallsBrieflyAndHangsNeverBelowTheFloor) {
    ASSERT_TRUE(Play("Level_624"));
    // On the second item's target the item only falls: that target is not its own.
    DropOn(0, "PassiveTrigger_1");
    const float releasedAt = PositionOf(Mechanic(0)).y;
    Frames(10);
    EXPECT_LT(PositionOf(Mechanic(0)).y, releasedAt) << "it falls";
    Frames(25);
    const Vector2 hanging = PositionOf(Mechanic(0));
    const Vector2 visual = Item(0)->MechanicExtras->GetTransform()->Position().XY();
    EXPECT_EQ(visual, hanging) << "its root took its visual's place";
    Frames(25);
    EXPECT_EQ(PositionOf(Mechanic(0)), hanging) << "after 0.5 s it no longer falls";
    EXPECT_EQ(completions, 0);
    // Released low, it falls to the floor at y -600 and no further.
    const Vector2 low{hanging.x, -900.f};
    Drag(hanging, low);
    Release(low);
    for (int frame = 0; frame < 30; ++frame) {
        StepFrame();
        EXPECT_GE(PositionOf(Mechanic(0)).y, -600.f);
    }
    DragAlongHint(0);
    ExpectOneCompletionAfter(Sec(1));
    EXPECT_FALSE(Object("Art/Pig")->ActiveSelf());
    RunFor(0.75f);
    EXPECT_TRUE(Object("Art/Pig")->ActiveSelf()) << "the pig shows 0.7 s after the success";
}

TEST_F(PhysicsStepLevel, TheSecondItemOnItsTargetPlaysItsAnimationAndCompletesNothing) {
    ASSERT_TRUE(Play("Level_624"));
    const auto fake = Object("Mechanics/Fake");
    DropFrom(fake->GetTransform()->Position().XY(), "PassiveTrigger_1");
    EXPECT_FALSE(fake->ActiveSelf());
    EXPECT_EQ(CurrentAnimation(), 2);
    RunFor(1.5f);
    EXPECT_EQ(completions, 0);
}

} // namespace drag_levels_test
