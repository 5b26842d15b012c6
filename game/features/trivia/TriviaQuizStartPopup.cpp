/*
 * Runs the chapter card held by the trivia manager inside this popup and shows the panel that fits
 * the card's events. The manager's triviaQuizCardController must be set before Initialize, or
 * nothing starts. A win shows the win panel, whose OnComplete closes the popup; a fail shows the
 * fail panel, whose choice goes back to the card through Continue.
 */
#include "game/features/trivia/TriviaQuizStartPopup.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/features/trivia/TriviaQuizCardController.h"
#include "game/features/trivia/TriviaQuizFailPanel.h"
#include "game/features/trivia/TriviaQuizManager.h"
#include "game/features/trivia/TriviaQuizWinPanel.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(TriviaQuizStartPopup);

void TriviaQuizStartPopup::Initialize() {
    const auto root = Root();
    card_ = root && root->TriviaQuizManager ? root->TriviaQuizManager->triviaQuizCardController
                                            : engine::Ref<TriviaQuizCardController>();
    // Cleared ahead of the null check, so a popup initialised again without a card no longer
    // reacts to the earlier one.
    cardEvents_.clear();
    if (!card_) return;
    card_->SetQuizLayout(content ? content->GetTransform() : GetTransform());
    card_->TryStartTrivia();
    cardEvents_.emplace_back(card_->OnWin, WeakAction(*this, &TriviaQuizStartPopup::ShowWinPanel));
    cardEvents_.emplace_back(card_->OnFail, WeakAction(*this, &TriviaQuizStartPopup::ShowFailPanel));
    cardEvents_.emplace_back(card_->OnStart, WeakAction(*this, &TriviaQuizStartPopup::HidePanels));
    cardEvents_.emplace_back(card_->OnContinue, WeakAction(*this, &TriviaQuizStartPopup::HidePanels));
}

void TriviaQuizStartPopup::HidePanels() {
    if (winPanel) winPanel->GetSceneObject()->SetActive(false);
    if (failPanel) failPanel->GetSceneObject()->SetActive(false);
}

void TriviaQuizStartPopup::ShowWinPanel() {
    if (!winPanel) return;
    winPanel->GetSceneObject()->SetActive(true);
    winComplete_ = engine::ScopedSubscription(winPanel->OnComplete,
                                              WeakAction(*this, &TriviaQuizStartPopup::ClosePopup));
}

void TriviaQuizStartPopup::ShowFailPanel() {
    if (!failPanel) return;
    failPanel->GetSceneObject()->SetActive(true);
    // The callback holds its own reference to the card and does not capture the popup, so it does
    // not rely on the popup's lifetime.
    const auto card = card_;
    failPanel->OnContinue = [card](bool isContinued) {
        if (card) card->Continue(isContinued);
    };
}

void TriviaQuizStartPopup::ClosePopup() {
    winComplete_.Disconnect();
    HidePanels();
    RaiseHidePopup(PopupType::TriviaQuizStartPopup);
}

void TriviaQuizStartPopup::OnDestroy() {
    ToggleEvents(false);
    cardEvents_.clear();
    winComplete_.Disconnect();
    // This is a plain stored callback, not a scoped subscription, so it has to be cleared by hand
    // to let go of the card.
    if (failPanel) failPanel->OnContinue = nullptr;
}

} // namespace game
