#pragma once

#include "game/levels/scripts/common/CountedDragKitLevel.h"
#include "game/levels/scripts/common/CountedRows.h"

namespace game {

/// The counted-drag and named-target family: `Initialize` activates the row's slots, wires
/// each item in the row's mode with its own step callback and slot, appends the items to
/// `Mechanics` in item order, sets up the hints, then the counter target and the row's setup.
/// `Self` declares `static constexpr CountedRow kRow`.
template <class Self> class CountedDragLevel : public CountedDragKitLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        KitLevel::DescribeFields(fields);
        DescribeCountedFields(fields, Self::kRow);
    }
    static LevelScriptNeeds Needs() { return kit::CountedNeeds(Self::kRow); }

protected:
    const CountedRow& Row() const override { return Self::kRow; }
};

} // namespace game
