/*
 * Keeps slot and item pairs in a vector searched linearly from the front, so entry order decides
 * which slot an item is found on.
 */
#include "game/levels/scripts/common/SlotOccupancy.h"

#include "engine/object/SceneObject.h"

#include <algorithm>

namespace game {

void SlotOccupancy::Set(const Slot& slot, const Item& item) {
    const auto entry = std::find_if(entries_.begin(), entries_.end(),
                                    [&slot](const auto& each) { return each.first == slot; });
    if (entry != entries_.end()) {
        // Overwriting keeps the entry's position: with (A, x), (B, y), setting A to y makes
        // FirstSlotOf(y) return A. The item's other entries stay until erased.
        entry->second = item;
    } else {
        entries_.emplace_back(slot, item);
    }
}

void SlotOccupancy::Erase(const Slot& slot) {
    // A slot erased and set again moves to the end of the order.
    std::erase_if(entries_, [&slot](const auto& each) { return each.first == slot; });
}

SlotOccupancy::Item SlotOccupancy::Find(const Slot& slot) const {
    const auto entry = std::find_if(entries_.begin(), entries_.end(),
                                    [&slot](const auto& each) { return each.first == slot; });
    return entry != entries_.end() ? entry->second : Item();
}

SlotOccupancy::Slot SlotOccupancy::FirstSlotOf(const Item& item) const {
    const auto entry = std::find_if(entries_.begin(), entries_.end(),
                                    [&item](const auto& each) { return each.second == item; });
    return entry != entries_.end() ? entry->first : Slot();
}

} // namespace game
