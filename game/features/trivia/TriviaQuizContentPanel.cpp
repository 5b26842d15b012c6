/*
 * Opens and closes the trivia screen. ShowPanel has the manager create the quiz controllers in
 * this panel's layout and turns off level interaction; HidePanel undoes both, so the two calls
 * must stay paired or the level remains blocked.
 */
#include "game/features/trivia/TriviaQuizContentPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/Transform.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/features/trivia/TriviaQuizManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(TriviaQuizContentPanel);

engine::Ref<TriviaQuizManager> TriviaQuizContentPanel::TriviaQuizManager() const {
    const auto& root = GameManager::Instance;
    return root ? root->TriviaQuizManager : engine::Ref<game::TriviaQuizManager>();
}

void TriviaQuizContentPanel::InitializePanel(const engine::Ref<game::GameManager>& gameManager) {
    UIPanel::InitializePanel(gameManager);
    ToggleButton(true);
}

void TriviaQuizContentPanel::OnDestroy() {
    ToggleButton(false);
    UIPanel::OnDestroy();
}

void TriviaQuizContentPanel::ToggleButton(bool isToggled) {
    // Disconnecting first makes repeated calls harmless: one click connection remains after true,
    // and none after false.
    closeClick_.Disconnect();
    if (isToggled && closeButton) {
        closeClick_ = engine::ScopedSubscription(
            closeButton->Clicked(), WeakAction(*this, [](TriviaQuizContentPanel& self) {
                self.HidePanel();
            }));
    }
}

void TriviaQuizContentPanel::ShowPanel() {
    UIPanel::ShowPanel();
    isPanelShown = true;
    if (EventManager) EventManager->OpenTriviaQuiz();
    if (const auto manager = TriviaQuizManager()) manager->CreateTriviaQuizController(triviaQuizLayout);
    if (GameManager) GameManager->ControlLevelMechanicInteraction(false);
}

void TriviaQuizContentPanel::HidePanel() {
    UIPanel::HidePanel();
    isPanelShown = false;
    // The manager removes its controllers before the close notification goes out, the reverse of
    // the order in ShowPanel.
    if (const auto manager = TriviaQuizManager()) manager->RemoveTriviaQuizController();
    if (EventManager) EventManager->CloseTriviaQuiz();
    if (GameManager) GameManager->ControlLevelMechanicInteraction(true);
}

// Sets the position directly, whatever the argument says. The active card is looked up before its
// amount is read, and the amount is inverted: 0.25 gives a vertical position of 0.75.
void TriviaQuizContentPanel::GoToActiveCardNormalizedPosition(bool /*isInstant*/) {
    const auto manager = TriviaQuizManager();
    if (!manager) return;
    manager->FindActiveCardIndex();
    if (scrollRect) scrollRect->SetNormalizedPosition({0.f, 1.f - manager->ActiveCardIndexAmount()});
}

} // namespace game
