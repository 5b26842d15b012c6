/*
 * Turns button presses into changes of one stored number and compares it with the target on
 * submit. The button actions hold the level weakly, and a press passes through the floor at 0,
 * then the subclass hook, then the text.
 */
#include "game/levels/scripts/common/CounterLevel.h"

#include "engine/ui/Text.h"
#include "game/levels/mechanics/drag/Drag.h"

#include <algorithm>
#include <string>
#include <utility>

namespace game {

void CounterLevel::WireCounter(const engine::Ref<game::GameManager>& gameManager) {
    Wire(minusTap, gameManager, WeakAction(*this, [](CounterLevel& level) { level.AddNumber(-1); }));
    Wire(plusTap, gameManager, WeakAction(*this, [](CounterLevel& level) { level.AddNumber(1); }));
    Wire(submitTap, gameManager, Bind(&CounterLevel::CheckIsDoneAndComplete));
}

void CounterLevel::SetUpFree(const engine::Ref<game::Drag>& drag,
                             const engine::Ref<game::GameManager>& gameManager, Action onRelease) {
    if (!drag) return;
    drag->InitializeForFreeUsage(gameManager, std::move(onRelease), false, -1);
    drag->SetDraggingParams(false, true);
}

void CounterLevel::OnPointerUp_Drag(const engine::Ref<game::Drag>& drag) {
    LevelHint->Kill(drag);
    HandOver(kit::HintButton::IfLive);
}

void CounterLevel::SetText(int number) {
    if (numberText) numberText->SetText(std::to_string(number));
}

void CounterLevel::AddNumber(int step) {
    const int sum = numberOnText + step;
    numberOnText = std::max(0, sum);
    // The hook sees the unfloored sum while numberOnText is already floored: minus at 0 passes -1
    // here, and the stored number and the text stay 0.
    OnNumber(sum);
    SetText(numberOnText);
}

void CounterLevel::CheckIsDoneAndComplete() {
    if (numberOnText == targetNumber) {
        Succeed();
    } else {
        FlashCross();
    }
}

} // namespace game
