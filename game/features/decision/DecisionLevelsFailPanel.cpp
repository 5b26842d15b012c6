/*
 * Drives the countdown screen for a failed decision. Init sets the texts and starts chained
 * tweens: the timer grows, then the number and the fill run down together, and at zero the
 * continue button is hidden. The active state of that button is the record of whether a continue
 * is still offered. ToggleEvents connects the buttons to Restart and Continue, which both hand
 * over to the manager. Running tweens are gathered in tweens_, so Dispose can stop them.
 */
#include "game/features/decision/DecisionLevelsFailPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/text/Culture.h"
#include "engine/text/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/WeakAction.h"
#include "game/features/decision/DecisionLevelsManager.h"
#include "game/features/decision/DecisionsLevelBase.h"
#include "services/ads/Kestrow.h"
#include "services/ads/RewardedVideoAd.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(DecisionLevelsFailPanel);

void DecisionLevelsFailPanel::Init() {
    tweens_.clear();
    if (restartButton) {
        restartButton->GetSceneObject()->SetActive(false);
        // With the default of 5 s, the restart button appears at 3 s and the continue button goes
        // at about 5.25 s (0.25 s of growth plus the countdown), so both show for roughly 2.25 s.
        tweens_.push_back(engine::Tween::DelayedCall(3.f, WeakAction(*this, [](auto& self) {
            if (self.restartButton) self.restartButton->GetSceneObject()->SetActive(true);
        })));
    }
    if (timerText) timerText->SetText(std::to_string(timerStartValue));
    if (timerBackgroundImage) {
        const auto background = timerBackgroundImage->GetTransform();
        background->SetLocalScale({0.5f, 0.5f, 0.5f});
        auto grow = engine::Tween::Scale(background, 1.f, 0.25f).SetEase(engine::EaseType::OutBack);
        const auto seconds = static_cast<float>(timerStartValue);
        // The countdown starts when the growth completes, not in Init itself. Without a background
        // image no countdown runs and the continue button is not hidden.
        grow.OnComplete(WeakAction(*this, [seconds](DecisionLevelsFailPanel& self) {
            self.tweens_.push_back(
                engine::Tween::Value(self.timerStartValue, 0, seconds,
                                     WeakHandler(self, [](DecisionLevelsFailPanel& panel, int value) {
                                         if (panel.timerText) {
                                             // Format may yield no value, in which case the plain
                                             // digits are shown.
                                             panel.timerText->SetText(
                                                 engine::NumberText::Format(value, "N0", engine::Culture::Current()).value_or(std::to_string(value)));
                                         }
                                     }))
                    .SetEase(engine::EaseType::Linear)
                    .OnComplete(WeakAction(self, [](DecisionLevelsFailPanel& panel) {
                        if (panel.timerBackgroundImage) {
                            panel.timerBackgroundImage->GetSceneObject()->SetActive(false);
                        }
                        // From here on IsContinueAvailable returns false.
                        if (panel.rewardedButton) {
                            panel.rewardedButton->GetSceneObject()->SetActive(false);
                        }
                    })));
            if (self.timerFillImage) {
                // Takes the same seconds and the same linear ease as the number, so the fill
                // empties as the number reaches 0.
                self.tweens_.push_back(
                    engine::Tween::To(self.timerFillImage, &engine::Image::FillAmount,
                                      &engine::Image::SetFillAmount, 0.f, seconds)
                        .SetEase(engine::EaseType::Linear));
            }
        }));
        tweens_.push_back(grow);
    }
    if (rewardedButton) heartBeat_ = PerformHeartBeatEffect(rewardedButton->GetTransform(), 1.5f);
    if (DecisionLevelsManager && DecisionLevelsManager->CurrentDecisionLevel) {
        auto& step = DecisionLevelsManager->CurrentDecisionLevel->CurrentDecisionLevelsStepData();
        // Must come before the read of FailConditionString on the next line.
        step.SetFailConditionString();
        SetText(step.FailConditionString, rewardedButtonText, true);
    }
    SetText("DM_CONTINUE", headerText, true);
    SetText("RESTART", restartText, true);
}

void DecisionLevelsFailPanel::Dispose() {
    // Init does not set the fill amount, so it is put back here for the next countdown.
    if (timerFillImage) timerFillImage->SetFillAmount(1.f);
    for (const auto& tween : tweens_) tween.Kill();
    tweens_.clear();
    heartBeat_.Kill();
}

void DecisionLevelsFailPanel::ToggleEvents(bool isToggled) {
    // Disconnecting first means a repeated call with true still leaves one subscription per
    // button.
    restartClick_.Disconnect();
    rewardedClick_.Disconnect();
    if (!isToggled) return;
    if (restartButton) {
        restartClick_ = engine::ScopedSubscription(
            restartButton->Clicked(), WeakAction(*this, &DecisionLevelsFailPanel::Restart));
    }
    if (rewardedButton) {
        rewardedClick_ = engine::ScopedSubscription(
            rewardedButton->Clicked(), WeakAction(*this, &DecisionLevelsFailPanel::Continue));
    }
}

bool DecisionLevelsFailPanel::IsContinueAvailable() const {
    return rewardedButton && rewardedButton->GetSceneObject()->ActiveSelf();
}

void DecisionLevelsFailPanel::Restart() {
    Vibrate(services::VibrationType::Medium);
    if (DecisionLevelsManager) DecisionLevelsManager->RestartLevel();
}

void DecisionLevelsFailPanel::Continue() {
    Vibrate(services::VibrationType::Medium);
    if (!services::Kestrow::Instance().Ready()) return;
    auto& video = services::Kestrow::RewardedVideo();
    if (!video.IsLoaded()) video.Load();
    // The callback holds the manager rather than this panel, because ContinueLevel removes the
    // fail panel before the event is raised.
    auto manager = DecisionLevelsManager;
    video.Show(
        [manager] {
            if (!manager) return;
            manager->ContinueLevel();
            manager->OnSendRewardedClickEvent.Raise("AnimalLevelRewardedContinueClick");
        },
        {}, std::string("AnimalLevelRewardedContinueClick"));
}

} // namespace game
