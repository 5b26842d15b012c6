#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/PointerHandlers.h"
#include "game/levels/mechanics/MechanicBase.h"

#include <vector>

namespace engine {
class TouchDrag;
struct PointerEventData;
} // namespace engine

namespace game {

/// The shared behaviour of the items the player moves with a finger (`Drag`, `XRay`): a UI
/// element on the game canvas with the engine's touch-drag component, whose child 0 carries
/// the `MechanicExtras` (sprite and trigger collider).
///
/// One item at a time is dragged game-wide (the touch-drag can-drag flag). Completion after
/// touching a target goes through the game's one restartable timer, so a touch by any item
/// within a second drops the pending completion of the one before.
class DraggableMechanic : public MechanicBase,
                          public engine::PointerDownHandler,
                          public engine::PointerUpHandler {
public:
    /// Raycasts on and the drag component enabled.
    void Enable() override;
    /// Raycasts off, `IsMechanicComplete` = true and the drag component disabled.
    void Disable() override;
    /// Raycasts and the drag component on (true) or off (false); `IsMechanicComplete` kept.
    void Revive(bool isRevive) override;

    /// Nothing while the can-drag flag is clear, the mechanic or the level is complete; else
    /// the pointer-down actions.
    void OnPointerDown(engine::PointerEventData& eventData) override;
    /// Ends this item's drag (the can-drag flag set when it was dragging), then, unless the
    /// mechanic or the level is complete, the pointer-up actions.
    void OnPointerUp(engine::PointerEventData& eventData) override;

    /// Sets whether the item lifts above the finger and whether it springs back when dropped
    /// off target (both on after every initializer).
    void SetDraggingParams(bool isOffsetEnabled, bool isReturnEnabled);
    /// Replaces the pointer-down actions with `action`.
    void SetOnPointerDown(Action action);
    /// Replaces the pointer-up actions with `action`.
    void SetOnPointerUp(Action action);
    /// Adds an action after the pointer-down actions.
    void OnPointerDown(Action action);
    /// Adds an action after the pointer-up actions.
    void OnPointerUp(Action action);
    /// Adds each action, in order, to the completion list.
    void MergeOnCompletes(const std::vector<Action>& actions);

    /// Lift: the item at the pointer's screen point raised by 50, in the canvas's local space,
    /// and its child at local y 180 (the sprite above the finger).
    void OnPointerDownDefault();
    /// Drop: off target, return; on target, the `MechanicExtras` pointer-up actions.
    void OnPointerUpDefault();
    /// Return: the child back to its local rest position and, when returning is on, the item
    /// back to its initial position with the wavy scale.
    void OnPointerUpForFake();
    /// Unless the mechanic or the level is complete: runs the completion list.
    void DoOnPointerUp();
    /// `DoOnPointerUp` 1 s from now on the game's one restartable timer.
    void DoOnTriggerEnter();
    /// The success animation, only while the item touches a target: `Disable`; the child moves
    /// onto the target in 0.25 s; `Skeleton_0` switches to animation 1; the level completes
    /// after `duration` seconds; the item's sprite shown as `isVisible` says; the item's hint
    /// retired.
    void CompleteForXRay(float duration, bool isVisible);

    /// The local scale captured the first time the item returned (at that moment).
    engine::Vector3 FirstScale();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        MechanicBase::DescribeFields(fields);
        fields
            .Add("useCustomLocalPositionToReturn",
                 &DraggableMechanic::useCustomLocalPositionToReturn)
            .Add("positionToReturn", &DraggableMechanic::positionToReturn);
    }

    /// Moves the item with the finger; looked up on this object at initialisation.
    engine::Ref<engine::TouchDrag> dragComponent;
    /// On return, the child goes to `positionToReturn` instead of its local origin.
    bool useCustomLocalPositionToReturn = false;
    /// The child's local rest position when `useCustomLocalPositionToReturn` is set.
    engine::Vector2 positionToReturn;
    /// What a pointer-up or pointer-down on the item does; set by the initializers.
    std::vector<Action> _OnPointerUp;
    std::vector<Action> _OnPointerDown;
    /// The completion list, run by `DoOnPointerUp`.
    std::vector<Action> OnComplete;
    /// Lift the item above the finger on pointer-down and drop the child back on return.
    bool isOffsetEnabled = false;
    /// Spring back to the initial position when dropped off target.
    bool isReturnEnabled = false;
    bool isFirstScaleAssigned = false;
    engine::Vector3 firstScale;

protected:
    /// The set-up every initializer shares: the drag component looked up, `extras` taken as
    /// the item's `MechanicExtras`, `InitializeForMechanic`, the slot placement (slot image
    /// hidden), lifting and returning on, and the pointer-up actions of `MechanicExtras`
    /// emptied (the mode adds its own).
    void InitializeDraggable(const engine::Ref<game::GameManager>& gameManager,
                             const engine::Ref<game::MechanicExtras>& extras, int slotIndex);
    /// The default set-up (right item, x-ray lens, counted step): default down and up, the
    /// completion after touching a target, the sprite shown, and `completions` as the
    /// completion list.
    void InitializeCompleting(std::vector<Action> completions);
    /// The completion list every completing mode ends with: the success animation (sprite
    /// shown as `isVisible` says), then `levelAction`, then the touched target switched off.
    std::vector<Action> CompletionList(Action levelAction, float delay, bool isVisible);
    /// `method` on this mechanic, bound so that it does nothing once the mechanic is gone.
    Action Bind(void (DraggableMechanic::*method)());

    /// Drops the action lists, which may hold references back to the level.
    void OnDestroy() override;
};

} // namespace game
