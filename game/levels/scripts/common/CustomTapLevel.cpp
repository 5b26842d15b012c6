#include "game/levels/scripts/common/CustomTapLevel.h"

#include "game/core/EventManager.h"
#include "game/levels/hints/HintTools.h"

namespace game {

void CustomTapLevel::Wire(const engine::Ref<game::Tap>& tap,
                          const engine::Ref<game::GameManager>& gameManager, Action onClick,
                          int slot) {
    if (tap) tap->InitializeCustomButton(gameManager, std::move(onClick), slot);
}

void CustomTapLevel::Register(const Taps& taps) {
    Mechanics.insert(Mechanics.end(), taps.begin(), taps.end());
}

void CustomTapLevel::PublishTypeOf(const engine::Ref<MechanicBase>& mechanic) {
    if (EventManager) EventManager->PublishMechanicType(HintTools::GetMechanicTypeIndex(mechanic));
}

void CustomTapLevel::Done(const kit::DelayExpr& delay) {
    CompleteByTime(Seconds(delay));
}

int CustomTapLevel::CountPress() {
    IncreaseCounter();
    return CounterCurrentLevel;
}

} // namespace game
