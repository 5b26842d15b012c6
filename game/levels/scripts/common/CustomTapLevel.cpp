#include "game/levels/scripts/common/CustomTapLevel.h"

namespace game {

void CustomTapLevel::Wire(const engine::Ref<game::Tap>& tap,
                          const engine::Ref<game::GameManager>& gameManager, Action onClick,
                          int slot) {
    if (tap) tap->InitializeCustomButton(gameManager, std::move(onClick), slot);
}

void CustomTapLevel::Register(const Taps& taps) {
    Mechanics.insert(Mechanics.end(), taps.begin(), taps.end());
}

void CustomTapLevel::Done(const kit::DelayExpr& delay) {
    CompleteByTime(Seconds(delay));
}

int CustomTapLevel::CountPress() {
    IncreaseCounter();
    return CounterCurrentLevel;
}

} // namespace game
