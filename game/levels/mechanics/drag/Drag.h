#pragma once

#include "game/levels/mechanics/drag/DraggableMechanic.h"

namespace game {

/// The draggable item of the levels, with one initializer per way a level uses it. Each
/// initializer starts with `InitializeFirst`. Where a row speaks of "raise" and "lower", the
/// item sprite's sorting order goes up by one on pointer-down and back down after the
/// pointer-up actions, so the held item draws above its neighbours.
///
/// The level action of a completion list runs whenever the list runs, also when the item has
/// left its target by then; level actions check `MechanicExtras->PassiveTrigger` themselves.
class Drag : public DraggableMechanic {
public:
    /// The shared set-up: drag component and child 0's `MechanicExtras` looked up,
    /// `InitializeForMechanic`, the slot placement (slot image hidden), lifting and returning
    /// on.
    void InitializeFirst(const engine::Ref<game::GameManager>& gameManager, int slotIndex);
    /// The right item: dropped on, or held 1 s on, a target it completes the level after
    /// `completionDelay` seconds with animation 1, then runs `levelAction` and switches the
    /// target off. `levelAction` may be empty.
    void InitializeForDefault(const engine::Ref<game::GameManager>& gameManager, Action levelAction,
                              int slotIndex, float completionDelay);
    /// A decoy: always returns; `enterAction` (when set) is added to the trigger-enter
    /// actions, `exitAction` becomes the trigger-exit action. Never completes.
    void InitializeForFake(const engine::Ref<game::GameManager>& gameManager, Action enterAction,
                           Action exitAction, int slotIndex);
    /// A counted step: as the default, but the completion list is `levelAction` only (no
    /// animation, no completion; the item stays enabled unless the action disables it).
    void InitializeForCounter(const engine::Ref<game::GameManager>& gameManager, Action levelAction,
                              int slotIndex);
    /// A step the level judges: raise on down; on every release the item returns, then
    /// `levelAction`, then lower; touching a target runs `levelAction` 1 s later on the
    /// restartable timer. Requires an action.
    void InitializeForSpecialPassiveTrigger(const engine::Ref<game::GameManager>& gameManager,
                                            Action levelAction, int slotIndex);
    /// A free piece: raise on down; on release `levelAction`, then lower; no return, no target
    /// handling. `isReturn` is not used. Requires an action.
    void InitializeForFreeUsage(const engine::Ref<game::GameManager>& gameManager,
                                Action levelAction, bool isReturn, int slotIndex);
    /// As the special step, except that touching a target runs `levelAction` at once. Requires
    /// an action.
    void InitializeForTriggerEnter(const engine::Ref<game::GameManager>& gameManager,
                                   Action levelAction, int slotIndex);

    MechanicType GetMechanicType() const override { return MechanicType::Drag; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        DraggableMechanic::DescribeFields(fields);
    }

protected:
    /// Switching a drag off never leaves the game unable to drag: the can-drag flag is set.
    void OnDisable() override;

private:
    /// The level-judged modes: raise on down; on release the return (when `returns`), then
    /// `levelAction`, then lower. `mode` names the initializer in the error line written when
    /// `levelAction` is missing.
    void InitializeJudged(Action levelAction, bool returns, const char* mode);
    /// Sorting order of the item sprite up (+1) or down (-1).
    void ShiftSortingOrder(int delta);
};

} // namespace game
