#pragma once

#include "game/levels/scripts/common/BespokeDragLevel.h"
#include "game/levels/scripts/common/SlotOccupancy.h"

#include <cstddef>

namespace game {

/// The swap boards: items stand on slots, one to a slot; the drag lifts an item and hands its
/// release to the level, which moves it onto the slot it was dropped on and the item standing
/// there onto the slot it came from. The board (`SlotOccupancy`) is read from the items'
/// overlaps `kBoardAfter` seconds after initialisation.
///
/// Each item of `drags`, in hint order: free usage with the drop (`OnCompleteDrag`) as its
/// release action, then `SetCurrentPassiveTrigger` appended to its press list and
/// `CheckAndReturnFirstPosition` to its release list.
///
/// The items take no press until the board exists, so that it is read from the layout the
/// asset starts with; an item on no slot then stays off the board. A drop on a slot with no
/// entry is a move: the slot the item came from is left without one.
class SwapBoardLevel : public BespokeDragLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        BespokeDragLevel::DescribeFields(fields);
        fields.Add("drags", &SwapBoardLevel::drags);
    }

    static constexpr float kBoardAfter = 0.1f;

    Drags drags;

protected:
    using Slot = SlotOccupancy::Slot;
    using Item = SlotOccupancy::Item;

    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override;
    /// What else item `index` is wired with, after its press and release actions.
    virtual void WireItem(std::size_t /*index*/) {}
    /// A board entry read at the start.
    virtual void Recorded(const Slot& /*slot*/, const Item& /*item*/) {}
    /// The press: log, the slot it is lifted from, the item taken off its cone.
    virtual void SetCurrentPassiveTrigger(std::size_t index);
    /// A drop of `item` on `slot`, once the board exists.
    virtual void Drop(const Item& item, const Slot& slot) = 0;
    /// The end of a release, after the item is back on the board.
    virtual void Returned(const Item& /*item*/) {}
    /// `item` onto `slot` (nothing when either is missing): its object at the slot's position,
    /// its visual on its origin, the board's entry for the slot set to it.
    virtual void SetNewPositionToDrag(const Item& item, const Slot& slot);

    /// Before `held` takes `slot`: when the slot has no entry, the slot `held` came from is left
    /// without one.
    void LeaveFirstSlot(const Slot& slot, const Item& standing);
    /// The slot `item` touches now; null when none.
    static Slot TouchedSlot(const MechanicBase& item);

    SlotOccupancy board;
    /// The slot the held item was lifted from.
    Slot firstPassiveTrigger;

private:
    void SetDictionary();
    void OnCompleteDrag(std::size_t index);
    void CheckAndReturnFirstPosition(std::size_t index);
};

} // namespace game
