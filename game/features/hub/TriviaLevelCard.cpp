/*
 * Ties a card to its chapter's quiz controller and opens the start popup for it. The trivia
 * manager sets the controller up in Initialize, which has to come before CanPlay can give the
 * chapter's answer.
 */
#include "game/features/hub/TriviaLevelCard.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/features/trivia/TriviaQuizCardController.h"
#include "game/features/trivia/TriviaQuizManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(TriviaLevelCard);

void TriviaLevelCard::Initialize(int i) {
    const auto& root = GameManager::Instance;
    if (root && root->TriviaQuizManager) {
        root->TriviaQuizManager->InitializeTriviaQuizController(quizCardController, i);
    }
}

bool TriviaLevelCard::CanPlay() const {
    return quizCardController && quizCardController->CanPlayTrivia();
}

void TriviaLevelCard::Click() {
    if (CanPlay()) Play();
}

// Doesn't ask CanPlay itself; callers do that first.
void TriviaLevelCard::Play() {
    const auto& root = GameManager::Instance;
    if (!root || !root->TriviaQuizManager) return;
    // Set before the popup is shown, so the popup opens on this chapter and not on the one played
    // before.
    root->TriviaQuizManager->triviaQuizCardController = quizCardController;
    if (root->EventManager) root->EventManager->ShowPopup(PopupType::TriviaQuizStartPopup);
}

} // namespace game
