/*
 * Turns the two buttons of the fail panel into one yes-or-no answer, handed out through
 * `OnContinue`. The click subscriptions exist only while the panel is enabled. A restart answers
 * within the click, while continuing answers from the callbacks of the rewarded video.
 */
#include "game/features/trivia/TriviaQuizFailPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/core/WeakAction.h"
#include "game/features/trivia/TextHandler.h"
#include "game/features/trivia/TriviaQuizManager.h"
#include "services/ads/Kestrow.h"
#include "services/ads/RewardedVideoAd.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(TriviaQuizFailPanel);

void TriviaQuizFailPanel::OnEnable() {
    ToggleEvents(true);
    if (description) description->SetText(descriptionText);
}

void TriviaQuizFailPanel::ToggleEvents(bool isToggled) {
    // Both old subscriptions go first, so switching on twice still leaves one per button and a
    // click is answered once.
    restartClick_.Disconnect();
    continueClick_.Disconnect();
    if (!isToggled) return;
    if (restartButton) {
        restartClick_ = engine::ScopedSubscription(restartButton->Clicked(),
                                                   WeakAction(*this, &TriviaQuizFailPanel::Restart));
    }
    if (continueButton) {
        continueClick_ = engine::ScopedSubscription(
            continueButton->Clicked(), WeakAction(*this, &TriviaQuizFailPanel::Continue));
    }
}

void TriviaQuizFailPanel::Restart() {
    TriviaQuizManager::TryVibrate(services::VibrationType::Medium);
    Raise(false);
}

void TriviaQuizFailPanel::Continue() {
    if (!services::Kestrow::Instance().Ready()) return;
    auto& video = services::Kestrow::RewardedVideo();
    if (!video.IsLoaded()) video.Load();
    // The first callback answers true and the second false; this method itself raises no answer.
    video.Show(WeakAction(*this, [](TriviaQuizFailPanel& self) { self.Raise(true); }),
               WeakAction(*this, [](TriviaQuizFailPanel& self) { self.Raise(false); }));
    TriviaQuizManager::TryVibrate(services::VibrationType::Medium);
}

} // namespace game
