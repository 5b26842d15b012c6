/*
 * Shows a countdown it does not keep: the manager calls PopulateView after changing its time, and
 * the panel reads the cached value back through the game manager. Without a text element it does
 * nothing.
 */
#include "game/features/mission/InGameNoAdsPricePanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/features/mission/InGameNoAdsPriceManager.h"
#include "game/features/mission/LiveEventTimeText.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(InGameNoAdsPricePanel);

std::string InGameNoAdsPricePanel::TimeLeftText(engine::TimeSpan timeLeft) {
    return LiveEventTimeText::Format(timeLeft, "d:", "h:", "m");
}

void InGameNoAdsPricePanel::PopulateView() {
    if (!_timeLeftText) return;
    _timeLeftText->SetText(
        TimeLeftText(GameManager->InGameNoAdsPriceManager->InGameNoAdsTimerHoursCached()));
}

} // namespace game
