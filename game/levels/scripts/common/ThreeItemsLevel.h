#pragma once

#include "game/levels/mechanics/drag/Drag.h"
#include "game/levels/scripts/common/KitLevel.h"

#include <array>
#include <cstddef>

namespace game {

/// The sandbox levels of three items `Drag_0`, `Drag_1`, `Drag_2` in bottom slots 0, 1, 2,
/// hinted in that order.
class ThreeItemsLevel : public KitLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        KitLevel::DescribeFields(fields);
        fields.Add("Drag_0", &ThreeItemsLevel::Drag_0)
            .Add("Drag_1", &ThreeItemsLevel::Drag_1)
            .Add("Drag_2", &ThreeItemsLevel::Drag_2);
    }

    static constexpr int kItems = 3;

    engine::Ref<game::Drag> Drag_0;
    engine::Ref<game::Drag> Drag_1;
    engine::Ref<game::Drag> Drag_2;

protected:
    int SlotCount() const override { return kItems; }
    std::array<engine::Ref<game::Drag>, kItems> Items() const { return {Drag_0, Drag_1, Drag_2}; }
    /// The items appended to `Mechanics` in slot order.
    void RegisterItems() { Mechanics.insert(Mechanics.end(), {Drag_0, Drag_1, Drag_2}); }
};

} // namespace game
