/*
 * Tests the parts that the single mechanics share: the row of bottom slots, the icon strip and its
 * panel, the trigger filters of items and targets, and the way an item follows the pointer. Events
 * sent through the hub drive the row and the strip, while moved items and injected touches drive
 * the rest. Trigger and pointer results arrive with later frames, so a test has to run some time
 * or a frame between an action and its check. Three fixtures divide the work, two of them adding a
 * ready placed item.
 */
#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/core/EventManager.h"
#include "game/core/InputManager.h"
#include "game/core/ui/UIManager.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelMode.h"
#include "game/levels/mechanics/BottomSlots.h"
#include "game/levels/mechanics/IconDisplay.h"
#include "game/levels/mechanics/MechanicBase.h"
#include "game/levels/mechanics/MechanicExtras.h"
#include "game/levels/mechanics/MechanicIcon.h"
#include "game/levels/mechanics/MechanicPanel.h"
#include "game/levels/mechanics/PassiveTrigger.h"
#include "game/levels/mechanics/UISlot.h"
#include "game/levels/mechanics/drag/Drag.h"
#include "tests/support/MechanicsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Turns slot and icon state into plain lists of indexes, so that one comparison checks both which
// entries are on and that no others are.
class MechanicFramework : public testing_support::DragLevelTest {
protected:
    game::MechanicPanel& Panel() { return *Ui().MechanicPanel; }
    game::BottomSlots& Slots() { return *Panel().BottomSlots; }

    /// Positions (0 to 4) of the activated slots, in activation order.
    std::vector<int> ActivatedPositions() {
        std::vector<int> positions;
        // Each activated slot is looked up in the full row to recover its position. The outer loop
        // runs over the activated slots, which keeps their activation order in the result.
        for (const auto& slot : Slots().activatedSlots) {
            for (int i = 0; i < static_cast<int>(Slots().Slots.size()); ++i) {
                if (Slots().Slots[static_cast<std::size_t>(i)] == slot) positions.push_back(i);
            }
        }
        return positions;
    }
    std::vector<int> ActiveSlotPositions() {
        std::vector<int> positions;
        // Reads the active flags of the scene objects from left to right, so the result is always
        // ascending. After activating 1 and then 2 slots it would give {1, 2, 3}, where
        // ActivatedPositions gives {2, 1, 3}.
        for (int i = 0; i < static_cast<int>(Slots().Slots.size()); ++i) {
            if (Slots().Slots[static_cast<std::size_t>(i)]->GetSceneObject()->ActiveSelf()) {
                positions.push_back(i);
            }
        }
        return positions;
    }
    /// The types whose icon is lit.
    std::vector<int> LitIcons() {
        std::vector<int> lit;
        const auto& icons = Panel().IconDisplay->MechanicIcons;
        for (int i = 0; i < static_cast<int>(icons.size()); ++i) {
            // An icon's index in the strip is the type number that lights it.
            if (icons[static_cast<std::size_t>(i)]->Green->ActiveSelf()) lit.push_back(i);
        }
        return lit;
    }
};

TEST_F(MechanicFramework, SlotPatternsByAmount) {
    struct Row {
        int amount;
        std::vector<int> positions;
    };
    // The patterns lie symmetrically around the middle slot, position 2. Amounts without a
    // pattern, here 5 and -1, activate nothing, even though the row does have five slots.
    const Row rows[] = {{0, {}},           {1, {2}}, {2, {1, 3}}, {3, {0, 2, 4}},
                        {4, {0, 1, 3, 4}}, {5, {}},  {-1, {}}};
    ASSERT_EQ(Slots().Slots.size(), 5u);
    for (const auto& row : rows) {
        SCOPED_TRACE("amount " + std::to_string(row.amount));
        // Activation adds to what is already there, so without this reset each row would also
        // contain the slots of the rows before it.
        Hub().ResetScreen();
        EXPECT_EQ(Slots().ActiveSlotAmount(), 0) << "the reset clears the row";
        Slots().ActivateSlots(row.amount);
        EXPECT_EQ(ActivatedPositions(), row.positions);
        EXPECT_EQ(ActiveSlotPositions(), row.positions);
        // Activating a slot switches on its object but leaves its image disabled.
        for (const auto& slot : Slots().Slots) EXPECT_FALSE(slot->Image()->Enabled());
    }
}

TEST_F(MechanicFramework, ActivatingAgainAppendsAfterTheEarlierSlots) {
    Hub().ResetScreen();
    Slots().ActivateSlots(1);
    Slots().ActivateSlots(2);
    // The first call adds position 2 and the second adds 1 and 3 behind it. Slot indexes count
    // along this list, so an earlier activation shifts the indexes of later ones.
    EXPECT_EQ(ActivatedPositions(), (std::vector<int>{2, 1, 3}));
}

TEST_F(MechanicFramework, SlotIndexesCountInActivationOrder) {
    Hub().ResetScreen();
    // Activates positions 0, 2 and 4, so index 1 means position 2 and index 2 means position 4.
    // Index 3 is one past the end and yields the zero vector and a log entry.
    Slots().ActivateSlots(3);
    EXPECT_EQ(Slots().GetSlotPosition(1), Slots().Slots[2]->InitialPos) << "the middle slot";
    EXPECT_EQ(Slots().GetSlotPosition(2), Slots().Slots[4]->InitialPos) << "the rightmost";
    EXPECT_EQ(Slots().GetSlotPosition(3), engine::Vector3{});
    EXPECT_GT(Log().Count("no activated slot 3"), 0);
}

TEST_F(MechanicFramework, SlottedDragSitsOnItsSlotAndReturnsThere) {
    StartLevel();
    // Cleared first because activation appends. Only then does index 1 below surely mean the
    // second slot of the pair {1, 3}, which is position 3.
    Slots().DeactivateAllSlots();
    Slots().ActivateSlots(2);
    auto drag = AddItem<game::Drag>("Drag_0", {0, 0});
    drag->InitializeForDefault(RootRef(), nullptr, 1, 1.f);

    const auto slot = Slots().Slots[3]->InitialPos;
    EXPECT_EQ(PositionOf(drag), slot);
    // The slot's position also becomes the item's initial position, and that is where the release
    // below sends it back to.
    EXPECT_EQ(drag->InitialPos, slot);
    EXPECT_FALSE(Slots().Slots[3]->Image()->Enabled()) << "its slot image is hidden";
    EXPECT_EQ(ExtrasOf(drag)->GetTransform()->LocalScale(), (engine::Vector3{0.8f, 0.8f, 0.8f}));

    PickAndMove(drag, {-300, 200});
    Release(FingerFor({-300, 200}));
    EXPECT_EQ(PositionOf(drag), slot);
}

TEST_F(MechanicFramework, NegativeOrMissingSlotsLeaveTheItemWhereTheAssetPutIt) {
    StartLevel();
    Slots().DeactivateAllSlots();
    Slots().ActivateSlots(1);
    auto outside = AddItem<game::Drag>("Outside", {123, 45});
    // A negative index means no slot: the item keeps both its position and its full scale, unlike
    // a slotted item, which shrinks to 0.8.
    outside->InitializeForDefault(RootRef(), nullptr, -1, 1.f);
    EXPECT_EQ(PositionOf(outside), (engine::Vector3{123, 45, 0}));
    EXPECT_EQ(ExtrasOf(outside)->GetTransform()->LocalScale(), engine::Vector3::One());

    auto unslotted = AddItem<game::Drag>("Unslotted", {-50, 60});
    // With one slot activated the only valid index is 0. Index 1 is handled like a missing slot:
    // the item stays where it is and the log names it.
    unslotted->InitializeForDefault(RootRef(), nullptr, 1, 1.f);
    EXPECT_EQ(PositionOf(unslotted), (engine::Vector3{-50, 60, 0}));
    EXPECT_GT(Log().Count("Unslotted: no activated slot 1"), 0);
}

TEST_F(MechanicFramework, IconStripLightsTheLastPublishedType) {
    for (int type : {4, 0, 2}) Hub().PublishMechanicType(type);
    EXPECT_EQ(LitIcons(), std::vector<int>{2});
    // Besides testing an unknown type, this leaves the strip dark, so the lit icon 4 further down
    // can only come from initialising the drag.
    Hub().PublishMechanicType(7);
    EXPECT_EQ(LitIcons(), std::vector<int>{}) << "an unknown type lights nothing";

    StartLevel();
    auto drag = AddItem<game::Drag>("Drag_0", {0, 0});
    drag->InitializeForCounter(RootRef(), nullptr, -1);
    EXPECT_EQ(LitIcons(), std::vector<int>{4}) << "initialising a mechanic publishes its type";
}

TEST_F(MechanicFramework, SpecialChapterHidesTheIconStripUntilNormalAgain) {
    auto& levels = *Root().LevelManager;
    const auto strip = Panel().IconDisplay->GetSceneObject();
    levels.currentLevelMode = game::LevelMode::Special;
    Panel().ShowPanel();
    EXPECT_TRUE(Panel().IsShown());
    EXPECT_FALSE(strip->ActiveSelf());

    // The mode is set before the event, so that it already reads Normal when the strip reacts.
    levels.currentLevelMode = game::LevelMode::Normal;
    Hub().SetLevelTypeToNormal();
    EXPECT_TRUE(strip->ActiveSelf());
}

TEST_F(MechanicFramework, ADisabledPanelHidesInsteadOfShowing) {
    Panel().enable = false;
    Panel().ShowPanel();
    EXPECT_FALSE(Panel().IsShown());
}

/// An item's extras and a target, placed by hand to test the trigger filters.
class TriggerFilters : public testing_support::DragLevelTest {
protected:
    void SetUp() override {
        DragLevelTest::SetUp();
        StartLevel();
        drag = AddItem<game::Drag>("Drag_0", {0, -300});
        // The item starts 300 units below the target, so no touch is counted before a test moves
        // it. The stay callback is set separately, as this initializer takes only enter and exit.
        drag->InitializeForFake(
            RootRef(), [this] { ++enters; }, [this] { ++exits; }, -1);
        drag->MechanicExtras->SetOnTriggerStay([this] { ++stays; });
        target = AddTarget("Target", {0, 0});
        target->GetSceneObject()->GetComponent<game::PassiveTrigger>()->InitializeForTrigger(
            RootRef(), [this] { ++targetEnters; }, [this] { ++targetExits; });
    }
    void PlaceItem(engine::Vector2 at) {
        drag->MechanicExtras->GetTransform()->SetPosition(engine::Vector3(at));
        // Setting the position alone reports nothing. The physics has to step before enter, stay
        // and exit callbacks arrive and PassiveTrigger changes.
        RunFor(0.05f);
    }
    engine::Ref<engine::BoxCollider> AddCollider(const std::string& name, const std::string& tag,
                                                 engine::Vector2 at, engine::Vector2 size) {
        auto object = engine::SceneObject::Create(name, targets->GetTransform());
        object->SetTag(tag);
        object->GetTransform()->SetPosition(engine::Vector3(at));
        // A trigger collider reports overlaps without pushing anything, and its tag is what the
        // filters go by.
        return object->AddComponent<engine::BoxCollider>(
            engine::BoxCollider::Definition{.size = size, .isTrigger = true});
    }

    engine::Ref<game::Drag> drag;
    engine::Ref<engine::BoxCollider> target;
    int enters = 0, exits = 0, stays = 0, targetEnters = 0, targetExits = 0;
};

TEST_F(TriggerFilters, ItemsCountOnlyTargetsAndTargetsOnlyItems) {
    auto untagged = AddCollider("Untagged", "Untagged", {300, 0}, {40, 40});
    PlaceItem({300, 0});
    EXPECT_EQ(enters, 0);
    EXPECT_EQ(stays, 0);
    EXPECT_EQ(drag->MechanicExtras->PassiveTrigger, nullptr);

    PlaceItem({0, 0});
    EXPECT_EQ(enters, 1);
    EXPECT_GT(stays, 0);
    // The item remembers the target it touches, and both sides count the touch through their own
    // callbacks.
    EXPECT_EQ(drag->MechanicExtras->PassiveTrigger, target);
    EXPECT_EQ(targetEnters, 1);

    // Another collider that is no item reaches the target: the target ignores it.
    AddCollider("Stranger", "Untagged", {0, 0}, {20, 20});
    RunFor(0.05f);
    EXPECT_EQ(targetEnters, 1);

    PlaceItem({0, -300});
    EXPECT_EQ(targetExits, 1);
    EXPECT_EQ(drag->MechanicExtras->PassiveTrigger, nullptr);
}

TEST_F(TriggerFilters, LeavingAnyColliderClearsTheTargetWhileStillOverIt) {
    // The floor spans y 10 to 50. At y 10 the item touches both floor and target, and at y -15 it
    // has left the floor but is still over the target.
    AddCollider("Floor", "Untagged", {0, 30}, {40, 40});
    PlaceItem({0, 10});
    ASSERT_EQ(drag->MechanicExtras->PassiveTrigger, target);
    const int exitsBefore = exits;
    PlaceItem({0, -15}); // off the floor, still on the target
    EXPECT_TRUE(target->OverlapPoint({0, -15}));
    // Entering is filtered by tag but leaving is not, so the untagged floor's exit clears the
    // target. The item never left the target, so no new enter sets it again.
    EXPECT_EQ(drag->MechanicExtras->PassiveTrigger, nullptr);
    EXPECT_EQ(exits, exitsBefore + 1);
}

TEST_F(TriggerFilters, SwitchingTheTargetOffEndsTheTouch) {
    PlaceItem({0, 0});
    target->GetSceneObject()->SetActive(false);
    RunFor(0.05f);
    EXPECT_EQ(drag->MechanicExtras->PassiveTrigger, nullptr);
    EXPECT_EQ(exits, 1);
}

/// The eraser's way of using the extras: following the game's pointer.
class PointerFollowing : public testing_support::DragLevelTest {
protected:
    void SetUp() override {
        DragLevelTest::SetUp();
        StartLevel();
        // A plain base mechanic, so the movement seen in these tests comes from the extras and not
        // from a particular mechanic.
        mechanic = AddItem<game::MechanicBase>("Follower", {0, -500});
        mechanic->MechanicExtras = ExtrasOf(mechanic);
        mechanic->InitializeForMechanic(RootRef());
        // The offset keeps the item 100 units above the finger, so a touch at y 700 puts it at y
        // 800.
        mechanic->MechanicExtras->SetAllDefaultsToDrag(game::V2(0.f, 100.f));
    }
    engine::Vector3 FollowerAt() const { return PositionOf(mechanic->MechanicExtras); }

    engine::Ref<game::MechanicBase> mechanic;
};

TEST_F(PointerFollowing, PressesUpToWorldY700MoveTheItem) {
    struct Row {
        float y;
        bool follows;
    };
    // The limit is inclusive: 700 still moves the item, 700.5 does not.
    for (const Row& row : {Row{700.f, true}, Row{700.5f, false}}) {
        SCOPED_TRACE(row.y);
        // The input manager reports the last frame's point, so press there twice; the press
        // is judged in its own frame, before the drag steps follow the finger anyway.
        Press({-400, row.y});
        Release({-400, row.y});
        // Takes back what the first press did to position and sprite, so that whatever is seen
        // after the next frame was done by the second press.
        mechanic->MechanicExtras->GetTransform()->SetPosition({0, -500, 0});
        mechanic->MechanicExtras->EnableSprite(false);
        engine::Input::InjectPointerDown(engine::kPrimaryFinger, ScreenOf({-400, row.y}));
        Frame();
        EXPECT_EQ(FollowerAt() == (engine::Vector3{-400, row.y + 100, 0}), row.follows);
        EXPECT_EQ(mechanic->MechanicExtras->itemSprite->Enabled(), row.follows);
        // Set for a refused press too: the height limit holds back the move and the sprite, not
        // the record that the finger is down.
        EXPECT_TRUE(mechanic->MechanicExtras->isPointerDown);
        Release({-400, row.y});
        EXPECT_FALSE(mechanic->MechanicExtras->itemSprite->Enabled()) << "the release hides it";
        EXPECT_FALSE(mechanic->MechanicExtras->isPointerDown);
    }
}

TEST_F(PointerFollowing, DragStepsFollowWithoutTheHeightLimit) {
    Press({-400, 0});
    MoveTo({-380, 800});
    // The same point is sent twice because the input manager reports the previous frame's point.
    // The second step lets the item reach 800 + 100 = 900.
    MoveTo({-380, 800});
    EXPECT_NEAR(FollowerAt().y, 900, 1e-3);
}

TEST_F(PointerFollowing, ThePointerIconSwitchStopsPresses) {
    Hub().SetStatePointerIcon(false);
    Press({-400, 300});
    Release({-400, 300});
    mechanic->MechanicExtras->GetTransform()->SetPosition({0, -500, 0});
    // The earlier press already made (-400, 300) the reported point, so an item that followed
    // would now be at (-400, 400) instead of where it was put back.
    engine::Input::InjectPointerDown(engine::kPrimaryFinger, ScreenOf({-400, 300}));
    Frame();
    EXPECT_EQ(FollowerAt(), (engine::Vector3{0, -500, 0}));
    Hub().SetStatePointerIcon(true);
}

TEST_F(PointerFollowing, ADestroyedItemDropsItsSubscriptions) {
    const auto downs = Root().InputManager->OnPointerDown.Count();
    engine::Destroy(mechanic->GetSceneObject());
    Frame();
    // Compared with the earlier count, not with zero, because others may listen to the same event.
    // The item accounts for exactly one of the subscriptions.
    EXPECT_EQ(Root().InputManager->OnPointerDown.Count(), downs - 1);
}

TEST_F(MechanicFramework, FadesActOnlyWhileTouchingATarget) {
    StartLevel();
    auto drag = AddItem<game::Drag>("Drag_0", {0, -300});
    drag->InitializeForFake(RootRef(), nullptr, nullptr, -1);
    auto cover = engine::SceneObject::Create("Cover")->AddComponent<engine::SpriteRenderer>();
    drag->FadeExternalSprite(cover);
    drag->FadeInternalSprite();
    // Longer than a whole fade, which is over within 0.55 seconds in the second half of this test,
    // so a fade wrongly started would show here.
    RunFor(0.6f);
    EXPECT_EQ(cover->GetColor().a, 1.f);
    EXPECT_EQ(drag->MechanicExtras->itemSprite->GetColor().a, 1.f);

    // Placed right on the waiting item, so the touch begins without moving it. Only the touch
    // differs from the first attempt.
    AddTarget("Target", {0, -300});
    RunFor(0.05f);
    ASSERT_TRUE(drag->MechanicExtras->PassiveTrigger);
    drag->FadeExternalSprite(cover);
    drag->FadeInternalSprite();
    RunFor(0.25f);
    EXPECT_GT(cover->GetColor().a, 0.f);
    EXPECT_LT(cover->GetColor().a, 1.f);
    RunFor(0.3f);
    EXPECT_EQ(cover->GetColor().a, 0.f);
    EXPECT_EQ(drag->MechanicExtras->itemSprite->GetColor().a, 0.f);
}

} // namespace
