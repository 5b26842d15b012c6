/*
 * Drives a level of draggable items from a constant row, which decides how the items are wired,
 * what each drop runs and when the counter's action follows. Wiring happens either during mechanic
 * initialization or later in setup, and from then on a drop enters its item's step callback. That
 * callback notes the item's index before its steps run, because a step that reaches the counter
 * target starts the final steps for the same item. Lookups by index tolerate missing items and
 * lists shorter than the row expects.
 */
#include "game/levels/scripts/common/CountedDragKitLevel.h"

#include "game/core/WeakAction.h"
#include "game/core/tools/SpriteTools.h"

#include <algorithm>

namespace game {

void CountedDragKitLevel::InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) {
    const CountedRow& row = Row();
    if (row.wireAfterHints) {
        // Kept because Setup, which does this wiring later, receives no game manager of its own.
        gameManager_ = gameManager;
    } else {
        Wire(gameManager);
    }
    WireDecoys(gameManager, row.decoys, kit::Sign::Cross);
    for (int i = 0; i < row.items; ++i) {
        const auto item = ItemAt(i);
        if (item && (row.hinted < 0 || row.hinted == i)) Mechanics.push_back(item);
    }
}

void CountedDragKitLevel::Wire(const engine::Ref<game::GameManager>& gameManager) {
    const CountedRow& row = Row();
    for (int i = 0; i < row.items; ++i) {
        const auto item = ItemAt(i);
        if (!item) continue;
        // The index is captured by value, so each action keeps its own item number once the loop
        // has moved on.
        auto action = WeakAction(*this, [i](CountedDragKitLevel& self) { self.RunStepOf(i); });
        const int slot = row.itemSlots[static_cast<std::size_t>(i)];
        // Tested before the mode, so the default item is wired this way in a Named row too.
        if (i == row.defaultItem) {
            item->InitializeForDefault(gameManager, std::move(action), slot, Seconds(row.delay));
        } else if (row.mode == kit::CountedMode::Named) {
            item->InitializeForSpecialPassiveTrigger(gameManager, std::move(action), slot);
        } else {
            item->InitializeForCounter(gameManager, std::move(action), slot);
        }
    }
}

void CountedDragKitLevel::Setup() {
    const CountedRow& row = Row();
    if (row.counter > 0) SetCounterForComplete(Bind(&CountedDragKitLevel::RunFinal), row.counter);
    if (row.wireAfterHints) Wire(gameManager_);
    // No drop has chosen an item yet, so setup steps that act on the current item act on item 0.
    Run(row.setup, ItemAt(0), 0);
}

engine::Ref<game::Drag> CountedDragKitLevel::ItemAt(int index) const {
    if (!Row().array.empty()) {
        // The list's size is independent of row.items, so an index past its end gives a null
        // reference, which the wiring loops skip.
        return index >= 0 && index < static_cast<int>(itemArray_.size())
                   ? itemArray_[static_cast<std::size_t>(index)]
                   : engine::Ref<game::Drag>();
    }
    switch (index) {
    case 0:
        return item0_;
    case 1:
        return item1_;
    case 2:
        return item2_;
    case 3:
        return item3_;
    default:
        return {};
    }
}

std::string_view CountedDragKitLevel::TargetOf(int index) const {
    if (index < 0 || index >= static_cast<int>(CountedRow::kMaxItems)) return {};
    return Row().targets[static_cast<std::size_t>(index)];
}

void CountedDragKitLevel::RunStepOf(int index) {
    const CountedRow& row = Row();
    const auto& own = row.steps[static_cast<std::size_t>(index)];
    // Must be set before Run: if item 2's steps bring the count to the target, RunFinal is entered
    // from inside that Run and reads 2 here.
    stepIndex_ = index;
    Run(own.empty() ? row.each : own, ItemAt(index), index);
}

void CountedDragKitLevel::RunRoutine(const engine::Ref<game::Drag>& item, int index) {
    Run(Row().routine, item, index);
}

void CountedDragKitLevel::RunCoverStep(const kit::Step& step, int index) {
    // A single cover is wrapped in a list so the loops below serve both layouts. The conditional
    // yields a temporary list, which the reference keeps alive until the function returns.
    const auto& all = Row().covers == kit::Covers::One
                          ? std::vector<engine::Ref<engine::SpriteRenderer>>{cover_}
                          : covers_;
    switch (step.op) {
    case kit::Op::CoverIn:
        if (Row().covers == kit::Covers::One) {
            SpriteTools::DoFadeIn(cover_, Seconds(step.delay));
        } else if (index >= 0 && index < static_cast<int>(covers_.size())) {
            SpriteTools::DoFadeIn(covers_[static_cast<std::size_t>(index)], Seconds(step.delay));
        }
        break;
    case kit::Op::CoversOut:
        for (const auto& cover : all) FadeOut(cover, Seconds(step.delay));
        break;
    case kit::Op::CoversOff:
        for (const auto& cover : all) Hide(cover);
        break;
    default:
        break;
    }
}

void CountedDragKitLevel::RunListStep(const kit::Step& step, int index) {
    if (step.op == kit::Op::HideListed) {
        for (const auto& object : listed_) Hide(object);
    } else if (index >= 0 && index < static_cast<int>(listed_.size())) {
        Show(listed_[static_cast<std::size_t>(index)]);
    }
}

void CountedDragKitLevel::RunFinal() {
    Run(Row().final, ItemAt(stepIndex_), stepIndex_);
}

namespace kit {

LevelScriptNeeds CountedNeeds(const CountedRow& row) {
    LevelScriptNeeds needs{.mechanicCount = row.hinted < 0 ? row.items : 1,
                           .animationIndices = {0}};
    if (row.defaultItem >= 0) {
        // The default item switches to animation 1 as it completes.
        needs.animationIndices.push_back(1);
        for (const int index : row.delay.Animations()) needs.animationIndices.push_back(index);
    }
    AddStepNeeds(row.setup, needs);
    AddStepNeeds(row.each, needs);
    for (const auto& steps : row.steps) AddStepNeeds(steps, needs);
    AddStepNeeds(row.final, needs);
    AddStepNeeds(row.routine, needs);
    auto& animations = needs.animationIndices;
    // std::unique drops only adjacent duplicates, so the sort has to come first. A default item
    // with delay D(1) and no animation steps gives 0, 1, 1, reduced to 0, 1.
    std::sort(animations.begin(), animations.end());
    animations.erase(std::unique(animations.begin(), animations.end()), animations.end());
    return needs;
}

} // namespace kit

} // namespace game
