/*
 * Shows the mission's state on the game screen and leads to its menu. PopulateView reads the
 * manager's cached time left and the stored level count, and ProgressAt turns the count into texts
 * and a bar. The manager calls it whenever those values need redrawing.
 */
#include "game/features/mission/ChristmasEventCounterPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/features/mission/ChristmasEventManager.h"
#include "game/features/mission/ChristmasProgressionMenuPanel.h"
#include "game/features/mission/LiveEventTimeText.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(ChristmasEventCounterPanel);

std::string ChristmasEventCounterPanel::TimeLeftText(engine::TimeSpan timeLeft) {
    return LiveEventTimeText::Format(timeLeft, "d  ", "h  ", "m");
}

// Counts within the current stretch between rewards: 120 gives 20 of 50 (0.4), 180 gives 30 of 100
// (0.3), 300 gives 50 of 200 (0.25). The bounds match the default track's 50, 100, 150, 250 and
// 450 but are not read from it, so change both together.
ChristmasEventCounterPanel::Progress ChristmasEventCounterPanel::ProgressAt(int completedLevels) {
    const int c = completedLevels;
    if (c >= 450) return {"", "", 1.f};
    if (c >= 250) return {std::to_string(c - 250), "/ 200", static_cast<float>(c - 250) / 200.f};
    if (c >= 150) return {std::to_string(c - 150), "/ 100", static_cast<float>(c - 150) / 100.f};
    return {std::to_string(c % 50), "/ 50", static_cast<float>(c % 50) / 50.f};
}

void ChristmasEventCounterPanel::PopulateView() {
    const auto& mission = GameManager->ChristmasEventManager;
    if (_eventTimeLeftText)
        _eventTimeLeftText->SetText(TimeLeftText(mission->EventTimerHoursCached()));
    const auto progress = ProgressAt(ChristmasEventManager::LevelPastAfterChristmasEventStarted());
    if (_completedLevelCountText) _completedLevelCountText->SetText(progress.completed);
    if (_totalLevelCountText) _totalLevelCountText->SetText(progress.total);
    if (_completedLevelCountFillImage) _completedLevelCountFillImage->SetFillAmount(progress.fill);
}

void ChristmasEventCounterPanel::OpenEventMenu() {
    // -1 stands for no reward.
    OpenEventMenu(-1, nullptr);
}

void ChristmasEventCounterPanel::OpenEventMenu(int grantedRewardIdForAnimation,
                                               std::function<void()> rewardDelegate) {
    // Without a menu the delegate is dropped without being run.
    if (!_menuPanel) return;
    _menuPanel->SetObjectActive(true);
    _menuPanel->PopulateView(grantedRewardIdForAnimation, std::move(rewardDelegate));
}

} // namespace game
