#pragma once

#include "engine/object/Ref.h"
#include "game/levels/mechanics/drag/Drag.h"

#include <utility>
#include <vector>

namespace engine {
class SceneObject;
} // namespace engine

namespace game {

/// Which item stands on which slot of a swap board: a map from slot to item that keeps its
/// entries in the order they were first added, since the boards look an item's slot up as the
/// first entry naming it.
class SlotOccupancy {
public:
    using Slot = engine::Ref<engine::SceneObject>;
    using Item = engine::Ref<game::Drag>;

    /// The entry of `slot` set to `item`: in place when the slot has one, else appended.
    void Set(const Slot& slot, const Item& item);
    /// The slot's entry removed; nothing when it has none.
    void Erase(const Slot& slot);
    /// The item recorded for `slot`; null when the slot has no entry.
    Item Find(const Slot& slot) const;
    /// The first slot, in entry order, whose item is `item`; null when none.
    Slot FirstSlotOf(const Item& item) const;

    const std::vector<std::pair<Slot, Item>>& Entries() const { return entries_; }

private:
    std::vector<std::pair<Slot, Item>> entries_;
};

} // namespace game
