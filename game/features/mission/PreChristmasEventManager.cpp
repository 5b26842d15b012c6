/*
 * Keeps the bar in step with the player's progress toward the mission's start level. Initialize
 * fills it once and subscribes two handlers: level loads refresh it at once, completions refresh
 * it after a delay through a coroutine. Both paths end in PopulatePreChristmasBar, which decides
 * whether the bar is shown. The start level is asked from the remote config each time rather than
 * stored here.
 */
#include "game/features/mission/PreChristmasEventManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/routine/Waits.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/tools/GenericTools.h"
#include "game/core/ui/UIManager.h"
#include "game/features/mission/PreChristmasEventBar.h"
#include "game/features/mission/PreChristmasInfoPanel.h"
#include "game/levels/LevelBase.h"
#include "game/levels/LevelManager.h"
#include "game/services/remoteconfig/RemoteConfigManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(PreChristmasEventManager);

void PreChristmasEventManager::Initialize(const engine::Ref<game::GameManager>& gameManager) {
    CustomBehaviour::Initialize(gameManager);
    // With the mission off nothing is subscribed, so later level loads do not bring the bar back.
    if (!RemoteConfigManager::IsQuimblyMissionActive()) {
        engine::EngineLog::Log("IsEventActive:False");
        SetBarActive(false);
        return;
    }
    const auto levels = GameManager::LevelsOf(GameManager);
    PopulatePreChristmasBar(levels ? levels->currentLevelIndex : 0,
                            RemoteConfigManager::QuimblyMissionStartLevel());
    SetListening(true);
}

void PreChristmasEventManager::SetListening(bool isListening) {
    if (!isListening) {
        levelFlow_.Stop();
        return;
    }
    levelFlow_.Listen(*this, *EventManager, &PreChristmasEventManager::OnLevelLoadedWithType,
                      &PreChristmasEventManager::CompleteLevelWithDuration);
}

void PreChristmasEventManager::PopulatePreChristmasBar(int currentLevelIndex,
                                                       int christmasEventStartLevel) {
    const auto levels = GameManager::LevelsOf(GameManager);
    if (!levels) return;
    // The hide test uses the level manager's own index, not the parameter, which may already be
    // one ahead after a completion.
    if (levels->currentLevelIndex >= RemoteConfigManager::QuimblyMissionStartLevel()) {
        SetBarActive(false);
    } else if (levels->currentLevelMode == LevelMode::Normal) {
        // In other modes the bar is left as it was; hiding it for special levels is up to
        // OnLevelLoadedWithType.
        SetBarActive(true);
        UiManager->PreChristmasEventBar->PopulateView(currentLevelIndex, christmasEventStartLevel);
    }
}

void PreChristmasEventManager::CompleteLevelWithDuration(LevelMode, float duration) {
    StartRoutine(PopulateBarAfterDurationCo(duration));
}

engine::Routine PreChristmasEventManager::PopulateBarAfterDurationCo(float duration) {
    co_await engine::WaitSeconds(duration);
    // Looked up after the wait, since the level manager or its index may have changed meanwhile.
    const auto levels = GameManager::LevelsOf(GameManager);
    if (!levels) co_return;
    const int startLevel = RemoteConfigManager::QuimblyMissionStartLevel();
    const int nextIndex = levels->currentLevelIndex + 1;
    // With start level 20, index 19 gives 20 and a full bar; index 20 gives 21 and the bar is left
    // alone.
    if (startLevel >= nextIndex) PopulatePreChristmasBar(nextIndex, startLevel);
}

void PreChristmasEventManager::OnLevelLoadedWithType(CurrentLevelType) {
    if (!GenericTools::isThereInternet()) {
        SetBarActive(false);
        // One load without internet ends both subscriptions; of the code here only Initialize
        // subscribes again.
        SetListening(false);
        return;
    }
    const auto levels = GameManager::LevelsOf(GameManager);
    if (!levels) return;
    if (levels->currentLevelMode == LevelMode::Special) {
        SetBarActive(false);
        return;
    }
    PopulatePreChristmasBar(levels->currentLevelIndex,
                            RemoteConfigManager::QuimblyMissionStartLevel());
}

void PreChristmasEventManager::OpenPreChristmasInfoPanel() {
    const auto& panel = UiManager->PreChristmasInfoPanel;
    if (!panel) return;
    panel->SetObjectActive(true);
    panel->PopulateView();
}

void PreChristmasEventManager::SetBarActive(bool isActive) {
    if (UiManager && UiManager->PreChristmasEventBar) {
        UiManager->PreChristmasEventBar->SetObjectActive(isActive);
    }
}

} // namespace game
