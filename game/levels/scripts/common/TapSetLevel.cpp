/*
 * Wires each tap to `ClickTap` and, for counting levels, sets the counter to the number of taps:
 * with three, the third `CountAndCheck` completes.
 */
#include "game/levels/scripts/common/TapSetLevel.h"

namespace game {

void TapSetLevel::InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) {
    Register(Taps);
    WireEach(Taps, gameManager, &TapSetLevel::ClickTap);
}

void TapSetLevel::Setup() {
    if (CountsPresses()) {
        SetCounterForComplete(Bind(&TapSetLevel::Complete), static_cast<int>(Taps.size()));
    }
}

void TapSetLevel::CountAndCheck() {
    IncreaseCounter();
    CheckCounterForComplete();
}

} // namespace game
