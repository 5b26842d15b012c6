#include "game/levels/scripts/common/CountedDragKitLevel.h"

#include "game/core/WeakAction.h"

namespace game {

void CountedDragKitLevel::InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) {
    const CountedRow& row = Row();
    for (int i = 0; i < row.items; ++i) {
        const auto item = ItemAt(i);
        if (!item) continue;
        auto action = WeakAction(*this, [i](CountedDragKitLevel& self) { self.RunStepOf(i); });
        const int slot = row.itemSlots[static_cast<std::size_t>(i)];
        if (row.mode == kit::CountedMode::Named) {
            item->InitializeForSpecialPassiveTrigger(gameManager, std::move(action), slot);
        } else {
            item->InitializeForCounter(gameManager, std::move(action), slot);
        }
    }
    for (int i = 0; i < row.items; ++i) {
        if (const auto item = ItemAt(i)) Mechanics.push_back(item);
    }
}

void CountedDragKitLevel::Setup() {
    const CountedRow& row = Row();
    if (row.counter > 0) SetCounterForComplete(Bind(&CountedDragKitLevel::RunFinal), row.counter);
    Run(row.setup, ItemAt(0), 0);
}

engine::Ref<game::Drag> CountedDragKitLevel::ItemAt(int index) const {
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
    stepIndex_ = index;
    Run(own.empty() ? row.each : own, ItemAt(index), index);
}

void CountedDragKitLevel::RunRoutine(const engine::Ref<game::Drag>& item, int index) {
    Run(Row().routine, item, index);
}

void CountedDragKitLevel::RunFinal() {
    Run(Row().final, ItemAt(stepIndex_), stepIndex_);
}

namespace kit {

LevelScriptNeeds CountedNeeds(const CountedRow& row) {
    LevelScriptNeeds needs{.mechanicCount = row.items, .animationIndices = {0}};
    AddStepNeeds(row.setup, needs);
    AddStepNeeds(row.each, needs);
    for (const auto& steps : row.steps) AddStepNeeds(steps, needs);
    AddStepNeeds(row.final, needs);
    AddStepNeeds(row.routine, needs);
    return needs;
}

} // namespace kit

} // namespace game
