#pragma once

#include "game/levels/scripts/common/CountedDragKitLevel.h"

namespace game::kit {

/// `first`, then `second`.
constexpr Steps Join(const Steps& first, const Steps& second) {
    std::array<Step, Steps::kMax> all{};
    int count = 0;
    for (const Step& step : first) all[static_cast<std::size_t>(count++)] = step;
    for (const Step& step : second) all[static_cast<std::size_t>(count++)] = step;
    return Steps(all.data(), count);
}

/// The plain sequential step of item `item` of `items`: its switch to animation `item` + 1,
/// then `extra`, counted, hidden, the next item's collider on, its hint killed, the button.
constexpr Steps SequentialStep(int item, int items, const Steps& extra = {}) {
    const Steps done = item + 1 < items
                           ? Steps{Inc, Check, Hide, ColliderOn(item + 1), Kill, HintBtn}
                           : Steps{Inc, Check, Hide, Kill, HintBtn};
    return Join(Join({Guard, Sw(item + 1)}, extra), done);
}

/// The plain sequential row: `items` items, item i in slot i switching to animation i + 1,
/// the later items' colliders off until their turn, then `opening`; `final` the counter's action.
constexpr CountedRow SequentialRow(int items, const Steps& final, const Steps& opening = {}) {
    CountedRow row{.items = items, .slots = items, .counter = items, .final = final};
    Steps closed;
    for (int i = 1; i < items; ++i) closed = Join(closed, {ColliderOff(i)});
    row.setup = Join(closed, opening);
    for (int i = 0; i < items; ++i)
        row.steps[static_cast<std::size_t>(i)] = SequentialStep(i, items);
    return row;
}

/// The sequential three-item row whose targets are the fields `passiveTrigger1` to
/// `passiveTrigger3`: the first shown and the others hidden at the start, each step but the
/// last hiding its own target and showing the next.
constexpr CountedRow TargetHandOverRow(const Steps& final) {
    CountedRow row = SequentialRow(3, final, {ShowObject(0), HideObject(1), HideObject(2)});
    row.steps[0] = SequentialStep(0, 3, {HideObject(0), ShowObject(1)});
    row.steps[1] = SequentialStep(1, 3, {HideObject(1), ShowObject(2)});
    row.objects = {"passiveTrigger1", "passiveTrigger2", "passiveTrigger3"};
    return row;
}

/// The dress-up step: the item's own object shown, counted, the item hidden, its hint killed,
/// the button.
inline constexpr Steps kDressUp{Guard, ShowItemObject, Inc, Check, Hide, Kill, HintBtn};
/// The dress-up step on the row's object list.
inline constexpr Steps kListedDressUp{Guard, ShowEntry, Inc, Check, Hide, Kill, HintBtn};

} // namespace game::kit
