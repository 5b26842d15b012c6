/*
 * Drives the pointing hand over a decision step's buttons. The level's idle event reaches Play,
 * which normally only starts a stopwatch; OnFrame watches it and calls Play again once the
 * countdown has passed, and Move then starts the sweep. A decision result goes to Stop, which
 * clears both flags and hides the hand, so the next idle event has to wait out the countdown
 * again. The first-level variant skips the stopwatch altogether.
 */
#include "game/features/decision/DecisionsLevelTutorialHandler.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "game/core/WeakAction.h"
#include "game/features/decision/DecisionsLevelBase.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(DecisionsLevelTutorialHandler);

float DecisionsLevelTutorialHandler::RemoteCountDownDuration = 5.f;

void DecisionsLevelTutorialHandler::OnStart() {
    // Overwrites the value loaded through DescribeFields. The copy is taken once, so a later
    // change of the static does not reach a hand that has already started.
    countDownDuration = RemoteCountDownDuration;
    ShowHand(false);
    if (!levelBase) return;
    subscriptions_.emplace_back(
        levelBase->onIdleStarted,
        WeakHandler(*this, [](DecisionsLevelTutorialHandler& self, int count) { self.Play(count); }));
    subscriptions_.emplace_back(levelBase->onPerformDecisionResult,
                                WeakAction(*this, &DecisionsLevelTutorialHandler::Stop));
    // Stop has to come before Play: it clears _isReadyToPlay, so the same button count waits
    // through a full new countdown instead of showing the hand at once.
    subscriptions_.emplace_back(levelBase->OnSkinReturnButtonClicked,
                                WeakAction(*this, [](DecisionsLevelTutorialHandler& self) {
                                    self.Stop();
                                    self.Play(self._currentVisitCount);
                                }));
}

void DecisionsLevelTutorialHandler::OnDestroy() {
    subscriptions_.clear();
    _moveSequence.Kill();
    _scaleSequence.Kill();
}

void DecisionsLevelTutorialHandler::ShowHand(bool isShown) {
    if (tutorialHand) tutorialHand->GetSceneObject()->SetActive(isShown);
}

bool DecisionsLevelTutorialHandler::IsHandShown() const {
    return tutorialHand && tutorialHand->GetSceneObject()->ActiveSelf();
}

// Runs twice per normal showing. With a 5 s countdown, Play(3) at second 10 stores 3 and returns;
// OnFrame calls Play(3) again at second 15 and the hand appears. Another call during the countdown
// restarts it.
void DecisionsLevelTutorialHandler::Play(int count) {
    if (!isFirstLevelTutorial) {
        _currentVisitCount = count;
        if (!_isReadyToPlay) {
            stopwatchStartedAt_ = engine::Time::UnscaledElapsed();
            isStopwatchRunning_ = true;
            return;
        }
    }
    ShowHand(true);
    Move(count);
}

void DecisionsLevelTutorialHandler::OnFrame() {
    if (isFirstLevelTutorial || !isStopwatchRunning_ || _isReadyToPlay) return;
    if (engine::Time::UnscaledElapsed() - stopwatchStartedAt_ < countDownDuration) return;
    isStopwatchRunning_ = false;
    // Must be set before the call to Play, which would otherwise start the stopwatch again and
    // never show the hand.
    _isReadyToPlay = true;
    Play(_currentVisitCount);
}

void DecisionsLevelTutorialHandler::Move(int count) {
    if (!tutorialHand || positions.empty() || !positions[0]) return;
    const auto hand = tutorialHand->GetTransform();
    hand->SetLocalPosition({positions[0]->LocalPosition().x, 0.f, 0.f});
    // Killed before the target is checked, so a count without a target leaves the hand resting on
    // the first anchor rather than on an old sweep.
    _moveSequence.Kill();
    // Three buttons sweep to positions[2], two to positions[1]; other counts give -1 and no sweep.
    // With moveDuration 1, the three-button sweep takes 1.5 s each way and the two-button one 1 s.
    const int target = count == 3 ? 2 : count == 2 ? 1 : -1;
    if (target < 0 || target >= static_cast<int>(positions.size()) || !positions[target]) return;
    _moveSequence = engine::Tween::MoveLocal(hand, engine::VectorAxis::X, positions[target]->LocalPosition().x,
                                             count == 3 ? moveDuration * 1.5f : moveDuration)
                        .SetEase(engine::EaseType::Linear)
                        .SetLoops(-1, engine::LoopType::Yoyo);
}

void DecisionsLevelTutorialHandler::Stop() {
    isStopwatchRunning_ = false;
    _isReadyToPlay = false;
    // The tweens end before the transform is reset, so neither can write over the restored
    // position and scale.
    _moveSequence.Kill();
    _scaleSequence.Kill();
    if (tutorialHand) {
        const auto hand = tutorialHand->GetTransform();
        hand->SetLocalPosition({});
        hand->SetLocalScale(engine::Vector3::One());
    }
    ShowHand(false);
}

void DecisionsLevelTutorialHandler::ScaleUpDown() {
    if (!tutorialHand) return;
    _scaleSequence.Kill();
    _scaleSequence = engine::Tween::Scale(tutorialHand->GetTransform(), 1.4f, moveDuration * 0.125f)
                         .SetLoops(-1, engine::LoopType::Yoyo);
}

} // namespace game
