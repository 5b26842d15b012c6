/*
 * Handles the win panel's two buttons. OnCreate connects them and writes the no-thanks label; a
 * click on next gives the level its interaction back and raises OnComplete, on which the start
 * popup closes itself.
 */
#include "game/features/trivia/TriviaQuizWinPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/features/trivia/TextHandler.h"
#include "game/features/trivia/TriviaQuizManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(TriviaQuizWinPanel);

void TriviaQuizWinPanel::OnCreate() {
    ToggleEvents(true);
    if (noThanksTextHandler) noThanksTextHandler->SetText(noThanksText);
}

void TriviaQuizWinPanel::ToggleEvents(bool isToggled) {
    nextClick_.Disconnect();
    noThanksClick_.Disconnect();
    if (!isToggled) return;
    if (nextButton) {
        nextClick_ = engine::ScopedSubscription(nextButton->Clicked(),
                                                WeakAction(*this, &TriviaQuizWinPanel::Next));
    }
    if (noThanksButton) {
        noThanksClick_ = engine::ScopedSubscription(
            noThanksButton->Clicked(), WeakAction(*this, &TriviaQuizWinPanel::NoThanks));
    }
}

void TriviaQuizWinPanel::Next() {
    TriviaQuizManager::TryVibrate(services::VibrationType::Medium);
    // Done before OnComplete, whose handler in the start popup hides this panel; without a game
    // root this step is skipped and the panel still completes.
    if (const auto& root = GameManager::Instance) root->ControlLevelMechanicInteraction(true);
    OnComplete.Raise();
}

void TriviaQuizWinPanel::NoThanks() {
    TriviaQuizManager::TryVibrate(services::VibrationType::Medium);
}

} // namespace game
