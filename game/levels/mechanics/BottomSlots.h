#pragma once

#include "engine/util/Event.h"
#include "game/core/CustomBehaviour.h"

#include <cstddef>
#include <vector>

namespace game {

class UISlot;

/// The row of five item slots at the bottom of the HUD, positions 0 to 4 left to right, and
/// the slots the level in play activated, in activation order: a mechanic's slot index counts
/// in that order.
class BottomSlots : public CustomBehaviour {
public:
    /// The component step; subscribes `DeactivateAllSlots` to the hub's reset-screen event;
    /// initialises the slots; then `DeactivateAllSlots`.
    void Initialize(const engine::Ref<game::GameManager>& gameManager) override;
    /// Appends by amount (1: slot 2; 2: 1, 3; 3: 0, 2, 4; 4: 0, 1, 3, 4; any other amount:
    /// none), then shows every activated slot. Earlier activations stay.
    void ActivateSlots(int amount);
    /// The row's parent object on; the activated list emptied; every slot off, image hidden.
    void DeactivateAllSlots();
    /// Initial world position of entry `index` of the activated list; the origin, with an error
    /// line, when there is no such entry.
    engine::Vector3 GetSlotPosition(int index) const;
    /// Shows or hides the image of entry `index` of the activated list; an error line and
    /// nothing else when there is no such entry.
    void SetSlotVisible(int index, bool isVisible);
    /// Number of activated slots.
    int ActiveSlotAmount() const { return static_cast<int>(activatedSlots.size()); }
    /// Whether entry `index` of the activated list exists.
    bool HasActivatedSlot(int index) const;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
        fields.Add("Slots", &BottomSlots::Slots);
    }

    /// The five slots, positions 0 to 4 left to right.
    std::vector<engine::Ref<UISlot>> Slots;
    /// The activated slots in activation order.
    std::vector<engine::Ref<UISlot>> activatedSlots;

protected:
    void OnDestroy() override;

private:
    engine::SubscriptionToken resetToken_ = 0;
};

} // namespace game
