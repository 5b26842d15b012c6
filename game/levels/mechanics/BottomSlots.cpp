/*
 * Keeps the row of item slots and the list of those the current level uses. ActivateSlots turns an
 * amount into fixed positions and appends those slots to activatedSlots; the index-based methods
 * then work on that list, not on Slots. Initialize and the reset-screen event both return the row
 * to its empty state through DeactivateAllSlots.
 */
#include "game/levels/mechanics/BottomSlots.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/EventManager.h"
#include "game/core/WeakAction.h"
#include "game/core/tools/GenericTools.h"
#include "game/levels/mechanics/UISlot.h"

#include <array>
#include <span>
#include <string>

namespace game {

QUIMBLY_REGISTER_COMPONENT(BottomSlots);

namespace {

// Slot positions each amount activates, in activation order.
constexpr std::array<int, 1> kOne{2};
// The patterns are symmetric about position 2, so any supported amount appears centred in a row of
// five.
constexpr std::array<int, 2> kTwo{1, 3};
constexpr std::array<int, 3> kThree{0, 2, 4};
constexpr std::array<int, 4> kFour{0, 1, 3, 4};

// The span points into constants of static lifetime, so it stays valid after the return.
std::span<const int> SlotPattern(int amount) {
    switch (amount) {
    case 1:
        return kOne;
    case 2:
        return kTwo;
    case 3:
        return kThree;
    case 4:
        return kFour;
    default:
        // Amounts such as 0 or 5 give an empty span, which makes the loop in ActivateSlots do
        // nothing.
        return {};
    }
}

void SetSlotImage(const engine::Ref<UISlot>& slot, bool isVisible) {
    if (!slot) return;
    if (auto image = slot->Image()) image->SetEnabled(isVisible);
}

} // namespace

void BottomSlots::Initialize(const engine::Ref<game::GameManager>& gameManager) {
    CustomBehaviour::Initialize(gameManager);
    // A token of 0 means not subscribed; the test keeps a repeated Initialize from subscribing
    // again.
    if (EventManager && resetToken_ == 0) {
        resetToken_ = EventManager->OnResetScreen.Subscribe(
            WeakAction(*this, &BottomSlots::DeactivateAllSlots));
    }
    activatedSlots.clear();
    GenericTools::InitializeAll(Slots, gameManager);
    DeactivateAllSlots();
}

// After ActivateSlots(2) index 0 is Slots[1] and index 1 is Slots[3]; a further ActivateSlots(1)
// adds Slots[2] as index 2.
void BottomSlots::ActivateSlots(int amount) {
    for (int position : SlotPattern(amount)) {
        if (position < static_cast<int>(Slots.size())) {
            activatedSlots.push_back(Slots[static_cast<std::size_t>(position)]);
        } else {
            // A missing position is left out of the list: with four slots, an amount of 3
            // activates 0 and 2 and reports 4.
            engine::EngineLog::Error("BottomSlots: no slot at position " +
                                     std::to_string(position));
        }
    }
    GenericTools::SetAllActivation(activatedSlots, true);
}

void BottomSlots::DeactivateAllSlots() {
    // The row object is reached through the first slot, so an empty list or a null first entry
    // leaves the row as it is.
    if (!Slots.empty() && Slots.front()) {
        if (auto row = Slots.front()->GetTransform()->Parent())
            row->GetSceneObject()->SetActive(true);
    }
    activatedSlots.clear();
    // Goes through Slots instead of the activated list, which has just been emptied.
    for (const auto& slot : Slots) {
        GenericTools::SetActive(slot, false);
        SetSlotImage(slot, false);
    }
}

bool BottomSlots::HasActivatedSlot(int index) const {
    // The bounds are tested before the element is read, and a null entry also counts as not
    // activated.
    return index >= 0 && index < ActiveSlotAmount() &&
           activatedSlots[static_cast<std::size_t>(index)];
}

engine::Vector3 BottomSlots::GetSlotPosition(int index) const {
    if (!HasActivatedSlot(index)) {
        engine::EngineLog::Error("BottomSlots: no activated slot " + std::to_string(index));
        return {};
    }
    return activatedSlots[static_cast<std::size_t>(index)]->InitialPos;
}

void BottomSlots::SetSlotVisible(int index, bool isVisible) {
    if (!HasActivatedSlot(index)) {
        engine::EngineLog::Error("BottomSlots: no activated slot " + std::to_string(index));
        return;
    }
    SetSlotImage(activatedSlots[static_cast<std::size_t>(index)], isVisible);
}

void BottomSlots::OnDestroy() {
    if (EventManager && resetToken_ != 0) EventManager->OnResetScreen.Unsubscribe(resetToken_);
    // Cleared so that the same token is not given back twice.
    resetToken_ = 0;
    activatedSlots.clear();
    CustomBehaviour::OnDestroy();
}

} // namespace game
