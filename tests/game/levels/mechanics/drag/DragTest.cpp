/*
 * Moves draggable items with injected fingers and checks what each initializer of a drag makes of
 * a press, a touched target and a release. In the default mode the item completes the mechanic
 * itself; the counter, special-trigger and trigger-enter modes hand the decision to the level's
 * action, the fake mode always returns, and free usage ignores targets. Touching a target sets
 * `PassiveTrigger` on the item's child and in several modes also starts a one-second timer, so an
 * action can come from the release or from the timer. That pending timer and the permission to
 * drag are shared between items, which is why some tests use two of them.
 */
#include "game/levels/mechanics/drag/Drag.h"

#include "engine/extras/touch/TouchDrag.h"
#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "game/core/tools/GenericTools.h"
#include "game/levels/mechanics/MechanicExtras.h"
#include "tests/support/MechanicsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::Drag;

// The item starts 600 units below the target, far beyond the target's size of 60, so nothing
// touches before a test moves something. The third point is clear of both.
constexpr engine::Vector2 kItemAt{0, -300};
constexpr engine::Vector2 kTargetAt{0, 300};
constexpr engine::Vector2 kElsewhere{-300, 100};
// Handed to the default initializer and expected back unchanged in `delays` when the mechanic
// completes.
constexpr float kDelay = 2.5f;

class DragMechanic : public testing_support::DragLevelTest {
protected:
    // No initializer is called here, because each test chooses the mode it wants before it touches
    // the item.
    void SetUp() override {
        DragLevelTest::SetUp();
        target = AddTarget("Target", kTargetAt, {60, 60});
        drag = AddItem<Drag>("Drag_0", kItemAt);
        StartLevel();
    }

    // Each run of the level action is counted in `actions`, apart from `completions`, because a
    // mode may run the action without completing the mechanic.
    void InitializeDefault() {
        drag->InitializeForDefault(
            RootRef(), [this] { ++actions; }, -1, kDelay);
    }
    engine::Ref<game::MechanicExtras> Extras() const { return ExtrasOf(drag); }
    engine::Vector3 ItemAt() const { return PositionOf(drag); }

    engine::Ref<engine::BoxCollider> target;
    engine::Ref<Drag> drag;
    int actions = 0;
};

TEST_F(DragMechanic, PressLiftsTheItemAboveTheFinger) {
    InitializeDefault();
    // Makes sure the press will reach this item. Otherwise a missing lift could just as well mean
    // that something else took the press.
    ASSERT_EQ(engine::EventSystem::Current().Raycast(ScreenOf(kItemAt)).object,
              drag->GetSceneObject())
        << "the item must take the press";
    Press(kItemAt);
    EXPECT_NEAR(ItemAt().x, kItemAt.x, 1e-3);
    // Two lifts add up. The item goes from y = -300 to -250, 50 above the finger, and its child
    // sits another 180 above that, at -70. It is the child that meets targets, so the finger has
    // to stay 230 below the spot the child should reach.
    EXPECT_NEAR(ItemAt().y, kItemAt.y + 50, 1e-3);
    EXPECT_NEAR(Extras()->GetTransform()->LocalPosition().y, 180, 1e-3);
    EXPECT_TRUE(Extras()->itemSprite->Enabled()) << "the default drag shows its sprite";
}

TEST_F(DragMechanic, DefaultDroppedOnItsTargetCompletesAtOnce) {
    InitializeDefault();
    // The initializer sets one pointer-down and one pointer-up action.
    EXPECT_EQ(drag->_OnPointerDown.size(), 1u);
    EXPECT_EQ(drag->_OnPointerUp.size(), 1u);
    PickAndMove(drag, kTargetAt);
    // The contact must exist before the release; without it the drop would take the path of an
    // item released off target.
    ASSERT_EQ(Extras()->PassiveTrigger, target);
    Release(FingerFor(kTargetAt));

    EXPECT_TRUE(drag->IsMechanicComplete);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(delays, std::vector<float>{kDelay});
    EXPECT_EQ(CurrentAnimation(), 1) << "the success animation";
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(target->GetSceneObject()->ActiveSelf()) << "the target is switched off";
    EXPECT_TRUE(Extras()->itemSprite->Enabled());
    EXPECT_TRUE((Log().Count("InvokePointerUp , ") > 0));

    RunFor(0.25f);
    EXPECT_NEAR(PositionOf(Extras()).y, kTargetAt.y, 1e-2) << "the item moved onto the target";
    // Together with the 0.25 s above this passes the one second that the entry's timer takes, so a
    // second completion would show up here.
    RunFor(1.5f);
    EXPECT_EQ(actions, 1) << "the timer found the mechanic complete";
    EXPECT_EQ(completions, 1);
}

TEST_F(DragMechanic, DefaultHeldOnItsTargetCompletesAfterOneSecond) {
    InitializeDefault();
    PickAndMove(drag, kTargetAt);
    // The two waits enclose the timer: 0.9 s is too early, and 1.05 s in total is just past it.
    RunFor(0.9f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(drag->IsMechanicComplete);
    RunFor(0.15f);
    EXPECT_EQ(completions, 1) << "held with the finger still down";
    EXPECT_EQ(delays, std::vector<float>{kDelay});
    EXPECT_EQ(CurrentAnimation(), 1);
    EXPECT_TRUE(drag->IsMechanicComplete);
    Release(FingerFor(kTargetAt));
    EXPECT_EQ(actions, 1) << "the release of a complete item does nothing";
}

TEST_F(DragMechanic, DefaultReleasedOffTargetReturnsWithTheWavyScale) {
    InitializeDefault();
    PickAndMove(drag, kElsewhere);
    Release(FingerFor(kElsewhere));

    EXPECT_EQ(ItemAt(), engine::Vector3(kItemAt)) << "back at its start";
    EXPECT_EQ(Extras()->GetTransform()->LocalPosition(), engine::Vector3{}) << "child dropped";
    // Read right after the release, when the scale has already started to shrink from 1.
    const float dipping = drag->GetTransform()->LocalScale().x;
    EXPECT_LT(dipping, 1.f);
    // The release itself has used one pointer step, so subtracting it samples the scale 0.1 s
    // after the drop. The dip is then at its lowest, 1 / 1.25 = 0.8, and the scale is back at 1
    // within the next 0.75 s.
    RunFor(0.1f - kPointerStepSeconds);
    EXPECT_NEAR(drag->GetTransform()->LocalScale().x, 1 / 1.25f, 0.02f);
    RunFor(0.75f);
    EXPECT_NEAR(drag->GetTransform()->LocalScale().x, 1.f, 1e-3);
    // The remembered scale must not pick up a value from the middle of the wave, or later returns
    // would settle at the wrong size.
    EXPECT_EQ(drag->FirstScale(), engine::Vector3::One());
    // Waits past the one second of an entry timer, to show that a drop off target leaves nothing
    // pending.
    RunFor(1.5f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(actions, 0);
}

TEST_F(DragMechanic, CustomReturnPositionPlacesTheChildThere) {
    InitializeDefault();
    // Set after the initializer has run, so the release has to read both fields at the time of the
    // drop. Without them the child would go back to its local origin.
    drag->useCustomLocalPositionToReturn = true;
    drag->positionToReturn = {12, -7};
    PickAndMove(drag, kElsewhere);
    Release(FingerFor(kElsewhere));
    EXPECT_EQ(Extras()->GetTransform()->LocalPosition(), (engine::Vector3{12, -7, 0}));
}

TEST_F(DragMechanic, ADelayedCompletionAfterLeavingTheTargetCompletesNothing) {
    InitializeDefault();
    PickAndMove(drag, kTargetAt);
    // Leaving the target does not cancel the timer that the entry started. It still fires and runs
    // the level action, but the item neither completes nor switches the target off.
    MoveTo(FingerFor(kElsewhere));
    RunFor(1.f);
    EXPECT_EQ(actions, 1) << "the level action runs and decides for itself";
    EXPECT_FALSE(drag->IsMechanicComplete);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(target->GetSceneObject()->ActiveSelf());
}

TEST_F(DragMechanic, TwoDragsTouchingTargetsHalfASecondApartCompleteOnlyTheSecondByTheTimer) {
    InitializeDefault();
    int secondActions = 0;
    auto second = AddItem<Drag>("Drag_1", {300, -300});
    second->InitializeForDefault(
        RootRef(), [&] { ++secondActions; }, -1, kDelay);
    // Parked at y = 600, away from both items, until the test brings it to the second one.
    auto secondTarget = AddTarget("Target_1", {300, 600}, {60, 60});

    PickAndMove(drag, kTargetAt); // held on its target from now on
    RunFor(0.5f);
    // One finger drags at a time: the second item meets its target by the target coming to it.
    secondTarget->GetTransform()->SetPosition({300, -300, 0});
    RunFor(0.05f);
    ASSERT_EQ(ExtrasOf(second)->PassiveTrigger, secondTarget);

    // The first item's timer was due at 1.0 s and this wait ends at about 1.1 s. It did not fire,
    // because the second item's touch at about 0.5 s replaced the one pending completion that all
    // drags share.
    RunFor(0.55f);
    EXPECT_EQ(actions, 0) << "the first pending completion was dropped";
    EXPECT_EQ(completions, 0);
    // Ends at about 1.6 s, past the 1.5 s at which the second item's timer is due.
    RunFor(0.5f);
    EXPECT_EQ(secondActions, 1);
    EXPECT_TRUE(second->IsMechanicComplete);
    EXPECT_EQ(actions, 0) << "the first item never completed";
    EXPECT_EQ(completions, 1);
}

TEST_F(DragMechanic, TheFirstOfTwoCountedStepsCompletesWhenReleased) {
    drag->InitializeForCounter(
        RootRef(), [this] { ++actions; }, -1);
    int secondActions = 0;
    auto second = AddItem<Drag>("Drag_1", {300, -300});
    second->InitializeForCounter(
        RootRef(), [&] { ++secondActions; }, -1);
    auto secondTarget = AddTarget("Target_1", {300, 600}, {60, 60});

    PickAndMove(drag, kTargetAt);
    RunFor(0.5f);
    secondTarget->GetTransform()->SetPosition({300, -300, 0});
    // Ends about 1.55 s after the first touch. With a timer for each item both actions would have
    // run by now, but only the later entry is still pending.
    RunFor(1.05f);
    EXPECT_EQ(secondActions, 1);
    EXPECT_EQ(actions, 0);
    // The release checks the target for itself, so the first step is counted although its timer
    // was dropped.
    Release(FingerFor(kTargetAt));
    EXPECT_EQ(actions, 1) << "released on its target";
}

TEST_F(DragMechanic, DecoyShowsTheCrossOverATargetAndAlwaysReturns) {
    bool cross = false;
    // The two actions are for entering and for leaving a target; here they show and hide the
    // cross.
    drag->InitializeForFake(
        RootRef(), [&] { cross = true; }, [&] { cross = false; }, -1);
    EXPECT_TRUE(Extras()->itemSprite->Enabled());
    PickAndMove(drag, kTargetAt);
    EXPECT_TRUE(cross);
    MoveTo(FingerFor(kElsewhere));
    EXPECT_FALSE(cross) << "leaving hides it";
    EXPECT_EQ(Extras()->PassiveTrigger, nullptr);

    MoveTo(FingerFor(kTargetAt));
    EXPECT_TRUE(cross);
    Release(FingerFor(kTargetAt));
    EXPECT_EQ(ItemAt(), engine::Vector3(kItemAt)) << "dropping always returns";
    // Returning only moves the item. The leave is noticed when the scene runs on, so the cross
    // needs this moment to disappear.
    RunFor(0.05f);
    EXPECT_FALSE(cross) << "the return leaves the target";
    // Longer than the one-second timer of the other modes: a decoy held or dropped on a target has
    // no late completion.
    RunFor(1.5f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(drag->IsMechanicComplete);
}

TEST_F(DragMechanic, DecoyWithoutAnEnterActionReactsOnlyOnLeaving) {
    int exits = 0;
    drag->InitializeForFake(
        RootRef(), nullptr, [&] { ++exits; }, -1);
    PickAndMove(drag, kTargetAt);
    // A null enter action is not put on the list at all, so a touch never tries to call an empty
    // function.
    EXPECT_TRUE(Extras()->TriggerEnterActions.empty());
    MoveTo(FingerFor(kElsewhere));
    EXPECT_EQ(exits, 1);
}

TEST_F(DragMechanic, CounterRunsOnlyTheLevelActionAndStaysUsable) {
    drag->InitializeForCounter(
        RootRef(), [this] { ++actions; }, -1);
    PickAndMove(drag, kTargetAt);
    Release(FingerFor(kTargetAt));
    EXPECT_EQ(actions, 1) << "at once on the drop";
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(CurrentAnimation(), 0);
    EXPECT_FALSE(drag->IsMechanicComplete);
    EXPECT_TRUE(target->GetSceneObject()->ActiveSelf());
    EXPECT_NEAR(PositionOf(Extras()).y, kTargetAt.y, 1e-2) << "it stays where it was released";

    // The drop does not cancel the timer from the entry, so one visit to the target reaches the
    // level twice: once on release and once here. A level that counts calls has to allow for that.
    RunFor(1.f);
    EXPECT_EQ(actions, 2) << "the entry's timer reaches the level a second time";

    // The item still lies on the target and has to leave it first, since only a new entry starts
    // the timer again.
    PickAndMove(drag, kElsewhere);
    MoveTo(FingerFor(kTargetAt));
    RunFor(1.f);
    EXPECT_EQ(actions, 3) << "a new entry restarts the timer";
    EXPECT_EQ(completions, 0);
}

TEST_F(DragMechanic, SpecialPassiveTriggerHandsEveryReleaseToTheLevel) {
    std::vector<std::string> touched;
    drag->InitializeForSpecialPassiveTrigger(
        RootRef(),
        [&] {
            // Read inside the action, so each recorded name shows what the level would see at that
            // very moment; an item touching nothing gives "none".
            const auto& trigger = Extras()->PassiveTrigger;
            touched.push_back(trigger ? trigger->GetSceneObject()->Name() : "none");
        },
        -1);
    EXPECT_FALSE(Extras()->itemSprite->Enabled()) << "the sprite stays as the asset has it";
    Press(kItemAt);
    EXPECT_EQ(Extras()->itemSprite->SortingOrder(), 1) << "raised while held";
    MoveTo(FingerFor(kTargetAt));
    RunFor(1.f);
    EXPECT_EQ(touched, std::vector<std::string>{"Target"}) << "1 s after the entry";

    // The order within a release matters: the item goes back to its start, then the action runs
    // while the trigger is still set, and only then is the sorting order lowered. An action that
    // ran later would no longer learn which target was touched.
    Release(FingerFor(kTargetAt));
    EXPECT_EQ(touched, (std::vector<std::string>{"Target", "Target"}))
        << "the release runs it with the target still set";
    EXPECT_EQ(ItemAt(), engine::Vector3(kItemAt)) << "returned first";
    EXPECT_EQ(Extras()->itemSprite->SortingOrder(), 0) << "lowered after the action";

    PickAndMove(drag, kElsewhere);
    Release(FingerFor(kElsewhere));
    EXPECT_EQ(touched.back(), "none") << "also off target";
    EXPECT_EQ(completions, 0);
}

TEST_F(DragMechanic, TriggerEnterRunsTheActionOnTouchAndOnRelease) {
    drag->InitializeForTriggerEnter(
        RootRef(), [this] { ++actions; }, -1);
    PickAndMove(drag, kTargetAt);
    EXPECT_EQ(actions, 1) << "at once on touching";
    // Waits beyond one second, so a timer like the one in the other modes would have raised the
    // count to 2.
    RunFor(1.5f);
    EXPECT_EQ(actions, 1) << "no timer";
    Release(FingerFor(kTargetAt));
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(ItemAt(), engine::Vector3(kItemAt));
    EXPECT_EQ(Extras()->itemSprite->SortingOrder(), 0);
}

TEST_F(DragMechanic, TriggerEnterRunsEvenOnACompleteLevel) {
    drag->InitializeForTriggerEnter(
        RootRef(), [this] { ++actions; }, -1);
    level->SetIsLevelComplete(true);
    // A complete level ignores pointers, so the item cannot be dragged to the target; the target
    // is moved onto the item instead. The touch action does not ask whether the level is complete.
    target->GetTransform()->SetPosition(engine::Vector3(kItemAt));
    RunFor(0.05f);
    EXPECT_EQ(actions, 1);
}

TEST_F(DragMechanic, FreeUsageStaysWhereDroppedWithoutTargetHandling) {
    drag->InitializeForFreeUsage(
        RootRef(), [this] { ++actions; }, true, -1);
    PickAndMove(drag, kTargetAt);
    EXPECT_EQ(Extras()->itemSprite->SortingOrder(), 1);
    RunFor(1.5f);
    EXPECT_EQ(actions, 0) << "touching a target does nothing";
    Release(FingerFor(kTargetAt));
    EXPECT_EQ(actions, 1);
    // Both lifts stay after the drop: the item remains 50 above the finger and the child 180 above
    // the item, so the child still rests at the target's height.
    EXPECT_NEAR(ItemAt().y, FingerFor(kTargetAt).y + 50, 1e-2) << "no return";
    EXPECT_NEAR(Extras()->GetTransform()->LocalPosition().y, 180, 1e-3) << "still lifted";
    EXPECT_EQ(Extras()->itemSprite->SortingOrder(), 0);
    EXPECT_EQ(completions, 0);
}

TEST_F(DragMechanic, LevelJudgedModesWithoutAnActionReportItAndStillReturn) {
    // A missing action is logged with the item's name and the mode, and the item stays usable.
    // Touching and releasing must therefore cope with having nothing to call.
    drag->InitializeForTriggerEnter(RootRef(), nullptr, -1);
    EXPECT_TRUE((Log().Count("Drag_0: InitializeForTriggerEnter without a level action") > 0));
    PickAndMove(drag, kTargetAt);
    Release(FingerFor(kTargetAt));
    EXPECT_EQ(ItemAt(), engine::Vector3(kItemAt));
}

TEST_F(DragMechanic, OneItemAtATime) {
    InitializeDefault();
    auto second = AddItem<Drag>("Drag_1", {300, -300});
    second->InitializeForDefault(RootRef(), nullptr, -1, kDelay);
    PickAndMove(drag, kElsewhere);
    ASSERT_FALSE(engine::TouchDrag::CanDrag());
    // A second finger, while the first still holds its item. Whether a drag may begin is one
    // static flag for all items, so this press must be refused.
    engine::Input::InjectPointerDown(1, ScreenOf({300, -300}));
    RunFor(kPointerStepSeconds);
    EXPECT_EQ(PositionOf(second), (engine::Vector3{300, -300, 0}))
        << "the second finger lifts nothing";
    engine::Input::InjectPointerUp(1, ScreenOf({300, -300}));
    Release(FingerFor(kElsewhere));
    EXPECT_TRUE(engine::TouchDrag::CanDrag()) << "releasing the dragged item allows the next";
}

TEST_F(DragMechanic, DisablingADragObjectAllowsTheNextDrag) {
    InitializeDefault();
    // Takes the shared permission away by hand, as if this item were being dragged. Disabling the
    // object has to give it back, or no other item could be dragged afterwards.
    engine::TouchDrag::SetCanDrag(false);
    drag->GetSceneObject()->SetActive(false);
    EXPECT_TRUE(engine::TouchDrag::CanDrag());
}

TEST_F(DragMechanic, DisablingADragMidDragLetsTheNextItemBeDragged) {
    InitializeDefault();
    auto second = AddItem<Drag>("Drag_1", {300, -300});
    second->InitializeForDefault(RootRef(), nullptr, -1, kDelay);
    PickAndMove(drag, kElsewhere);
    // The item disappears while the finger is down, so permission for the next drag cannot depend
    // on its own release being handled.
    drag->GetSceneObject()->SetActive(false);
    Release(FingerFor(kElsewhere));
    Press({300, -300});
    EXPECT_NEAR(PositionOf(second).y, -250, 1e-3) << "the second item lifts";
}

TEST_F(DragMechanic, CompleteOrLockedItemsIgnorePointers) {
    InitializeDefault();
    // Disabling does two things: it marks the item complete and switches its drag component off.
    // Either one is enough to make it ignore a press.
    drag->Disable();
    EXPECT_TRUE(drag->IsMechanicComplete);
    EXPECT_FALSE(drag->dragComponent->Enabled());
    Press(kItemAt);
    EXPECT_EQ(ItemAt(), engine::Vector3(kItemAt));
    Release(kItemAt);

    // Undoes only the switched-off component. The completion stays, and that alone still blocks
    // the press below.
    drag->Revive(true);
    EXPECT_TRUE(drag->dragComponent->Enabled());
    EXPECT_TRUE(drag->IsMechanicComplete) << "revive keeps the completion";
    Press(kItemAt);
    EXPECT_EQ(ItemAt(), engine::Vector3(kItemAt)) << "a complete item's actions no longer run";
}

TEST_F(DragMechanic, ReviveLocksAndUnlocksAnItemThatHasNotCompleted) {
    InitializeDefault();
    // Unlike `Disable`, this locks the item without marking it complete, so unlocking it later
    // allows an ordinary completion.
    drag->Revive(false);
    EXPECT_FALSE(drag->dragComponent->Enabled());
    EXPECT_FALSE(drag->Image()->RaycastTarget());
    EXPECT_FALSE(drag->IsMechanicComplete);
    drag->Revive(true);
    EXPECT_TRUE(drag->Image()->RaycastTarget());
    PickAndMove(drag, kTargetAt);
    Release(FingerFor(kTargetAt));
    EXPECT_EQ(completions, 1);
}

TEST_F(DragMechanic, PointersDuringACompleteLevelAreIgnored) {
    InitializeDefault();
    // Here the item itself is not complete; the state of the level alone stops the press.
    level->SetIsLevelComplete(true);
    Press(kItemAt);
    EXPECT_EQ(ItemAt(), engine::Vector3(kItemAt));
}

TEST_F(DragMechanic, AddedActionsRunAfterTheModesOwn) {
    InitializeDefault();
    std::vector<std::string> order;
    // Records the height at the moment the action runs. -250 instead of -300 shows that the mode's
    // own press action has already lifted the item.
    drag->OnPointerDown([&] { order.push_back("down:" + std::to_string(ItemAt().y)); });
    drag->OnPointerUp([&] { order.push_back("up"); });
    PickAndMove(drag, kElsewhere);
    Release(FingerFor(kElsewhere));
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], "down:" + std::to_string(kItemAt.y + 50)) << "after the lift";
    EXPECT_EQ(order[1], "up");
}

TEST_F(DragMechanic, SettingDraggingParamsTurnsLiftAndReturnOff) {
    InitializeDefault();
    drag->SetDraggingParams(false, false);
    PickAndMove(drag, kElsewhere);
    EXPECT_EQ(Extras()->GetTransform()->LocalPosition().y, 0.f) << "not lifted";
    // Taken before the release, so the comparison shows that dropping did not move the item.
    const auto dropped = ItemAt();
    Release(FingerFor(kElsewhere));
    EXPECT_EQ(ItemAt(), dropped) << "no return";
}

TEST_F(DragMechanic, InitializingPublishesTheDragType) {
    std::vector<int> published;
    // Subscribed before initializing, because the type is published during that call and would be
    // missed afterwards.
    Hub().OnPublishMechanicType.Subscribe([&](int type) { published.push_back(type); });
    InitializeDefault();
    EXPECT_EQ(published, std::vector<int>{4});
}

} // namespace
