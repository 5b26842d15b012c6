/*
 * Draws the reward track from the mission's records and carries a due reward from the opened menu
 * to its hand-out. PopulateView stores the reward's action and id, which wait until CloseMenu
 * finds the connector whose lock was shaken and starts StopStarAnimation. That routine runs the
 * action and then marks the record. Closing a menu in which no lock was shaken starts no routine
 * and hands nothing out.
 */
#include "game/features/mission/ChristmasProgressionMenuPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/features/mission/ChristmasEventManager.h"
#include "game/features/mission/ChristmasProgressionMenuPanelConnector.h"
#include "game/features/mission/LiveEventTimeText.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(ChristmasProgressionMenuPanel);

std::string ChristmasProgressionMenuPanel::TimeLeftText(engine::TimeSpan timeLeft) {
    return LiveEventTimeText::Format(timeLeft, ":", ":", "");
}

void ChristmasProgressionMenuPanel::PopulateView(int recentlyUnlockedItemId,
                                                 std::function<void()> rewardDelegate) {
    _currentRewardDelegate = std::move(rewardDelegate);
    _recentlyUnlockedItemId = recentlyUnlockedItemId;
    if (_bgTransform) _bgTransform->SetActive(true);
    _animationTweens.Open(GetTransform(), _animationStartingPoint, _animationEndingPoint);

    const auto& mission = GameManager->ChristmasEventManager;
    const auto& track = mission->GetChristmasEventDatas().ChristmasEventDataList;
    // The shorter list sets the bound: with five records and four connectors, the fifth record is
    // not drawn.
    for (std::size_t i = 0; i < track.size() && i < _connectorList.size(); ++i) {
        if (!_connectorList[i]) continue;
        if (track[i].IsRewardGranted) {
            _connectorList[i]->UnlockPanel(static_cast<int>(i));
        } else {
            _connectorList[i]->LockPanel();
        }
    }
    if (_eventTimeLeftText)
        _eventTimeLeftText->SetText(TimeLeftText(mission->EventTimerHoursCached()));
    if (recentlyUnlockedItemId == -1) return;
    for (std::size_t i = 0; i < track.size() && i < _connectorList.size(); ++i) {
        if (track[i].RewardId != recentlyUnlockedItemId || !_connectorList[i]) continue;
        // A record already marked granted was drawn unlocked above, so it is locked again to give
        // the shake a visible lock.
        _connectorList[i]->LockPanel();
        _connectorList[i]->PlayLockerAnimation();
        break;
    }
}

void ChristmasProgressionMenuPanel::CloseMenu() {
    auto background = _bgTransform;
    _animationTweens.Close(GetTransform(), _animationStartingPoint, [background] {
        if (background) background->SetActive(false);
    });
    for (std::size_t i = 0; i < _connectorList.size(); ++i) {
        const auto& connector = _connectorList[i];
        if (!connector || !connector->IsAnimationTriggered) continue;
        // A missing star does not hold the reward back: the routine still starts with an empty
        // reference and waits its full time.
        const auto star = i < _connectorStarAnimators.size() ? _connectorStarAnimators[i]
                                                             : engine::Ref<engine::Animator>();
        if (star) star->SetEnabled(true);
        StartRoutine(StopStarAnimation(star));
        // With the flag cleared, a second press of the close button cannot start the hand-out
        // again.
        connector->IsAnimationTriggered = false;
        return;
    }
}

engine::Routine
ChristmasProgressionMenuPanel::StopStarAnimation(engine::Ref<engine::Animator> starAnimator) {
    co_await engine::WaitSeconds(kStarAnimationSeconds);
    if (starAnimator) starAnimator->SetEnabled(false);
    OnEventPanelClosed.Raise();
    if (!_currentRewardDelegate) co_return;
    _currentRewardDelegate();
    // The id serves as a track index here, while PopulateView matches it against RewardId, so each
    // record's RewardId has to equal its position.
    GameManager->ChristmasEventManager->MarkRewardGranted(_recentlyUnlockedItemId);
}

void ChristmasProgressionMenuPanel::OnDestroy() {
    _animationTweens.Clear();
    OnEventPanelClosed.Clear();
    _currentRewardDelegate = nullptr;
    LiveEventPanel::OnDestroy();
}

} // namespace game
