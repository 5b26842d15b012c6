/*
 * Keeps a board of which item stands on which slot and settles each release from it. A press
 * stores the item's slot in `firstPassiveTrigger` and leaves the board as it is; the release first
 * offers the touched slot to `Drop`, which may rewrite the board, then moves the item to the slot
 * the board now gives it. An item whose entry `Drop` left alone therefore goes back to where it
 * was lifted.
 */
#include "game/levels/scripts/common/SwapBoardLevel.h"

#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"

namespace game {

void SwapBoardLevel::InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) {
    for (std::size_t i = 0; i < drags.size(); ++i) {
        drags[i]->InitializeForFreeUsage(gameManager, BindIndex(&SwapBoardLevel::OnCompleteDrag, i),
                                         true, -1);
        drags[i]->OnPointerDown(BindIndex(&SwapBoardLevel::SetCurrentPassiveTrigger, i));
        drags[i]->OnPointerUp(BindIndex(&SwapBoardLevel::CheckAndReturnFirstPosition, i));
        WireItem(i);
        // No press until the board is read from the starting layout.
        drags[i]->Revive(false);
    }
    Mechanics.insert(Mechanics.end(), drags.begin(), drags.end());
    After(kit::Sec(kBoardAfter), &SwapBoardLevel::SetDictionary);
}

void SwapBoardLevel::SetDictionary() {
    for (const auto& item : drags) {
        const auto slot = TouchedSlot(*item);
        if (!slot) {
            engine::EngineLog::Warning(LevelName() + ": " + item->GetSceneObject()->Name() +
                                       " stands on no slot and stays off the board");
            continue;
        }
        board.Set(slot, item);
        Recorded(slot, item);
    }
    // A second loop, so that no item can be moved while others are still being read; items left
    // off the board are revived too.
    for (const auto& item : drags) item->Revive(true);
}

void SwapBoardLevel::SetCurrentPassiveTrigger(std::size_t index) {
    const auto& item = drags[index];
    engine::EngineLog::Log("OnPointerDown SetCurrentPassiveTrigger " +
                           item->GetSceneObject()->Name());
    firstPassiveTrigger = board.FirstSlotOf(item);
    // While held the item belongs to no cone.
    if (mechanics) item->GetTransform()->SetParent(mechanics->GetTransform(), true);
}

void SwapBoardLevel::OnCompleteDrag(std::size_t index) {
    const auto& item = drags[index];
    engine::EngineLog::Log("OnPointerUp OnCompleteDrag : " + item->GetSceneObject()->Name());
    // A release over no slot changes nothing here; `CheckAndReturnFirstPosition` then takes the
    // item back.
    if (const auto slot = TouchedSlot(*item)) Drop(item, slot);
}

void SwapBoardLevel::CheckAndReturnFirstPosition(std::size_t index) {
    const auto& item = drags[index];
    engine::EngineLog::Log("OnPointerUp CheckAndReturnFirstPosition " +
                           item->GetSceneObject()->Name());
    // With no slot found for the item this does nothing and the item stays where it was let go,
    // yet `Returned` still runs.
    SetNewPositionToDrag(item, board.FirstSlotOf(item));
    Returned(item);
}

void SwapBoardLevel::SetNewPositionToDrag(const Item& item, const Slot& slot) {
    if (!item || !slot) return;
    item->GetTransform()->SetPosition(slot->GetTransform()->Position());
    ResetVisual(*item);
    board.Set(slot, item);
}

void SwapBoardLevel::LeaveFirstSlot(const Slot& slot, const Item& standing) {
    // In a move nothing arrives to overwrite the old entry, so it is erased: from slot 0 to an
    // empty slot 2, entry 0 goes. In a swap `standing` is set and the entry is kept for the other
    // item.
    if (!standing && firstPassiveTrigger != slot) board.Erase(firstPassiveTrigger);
}

SwapBoardLevel::Slot SwapBoardLevel::TouchedSlot(const MechanicBase& item) {
    const auto touched = Touched(item);
    return touched ? touched->GetSceneObject() : Slot();
}

} // namespace game
