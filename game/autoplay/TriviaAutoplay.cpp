/*
 * Plays trivia chapters from whichever popup is open: Step looks for the offer, then the start
 * popup with its win panel, fail panel or question page, then the special-levels hub. It makes at
 * most one press per call, so a chapter is played over many looks. A won chapter raises won_ and
 * is reported with the time since its popup was first seen.
 */
#include "game/autoplay/TriviaAutoplay.h"

#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"
#include "game/core/GameManager.h"
#include "game/core/popups/PopupManager.h"
#include "game/features/decision/DecisionLevelsManager.h"
#include "game/features/hub/SpecialLevelsPopup.h"
#include "game/features/trivia/TriviaQuizCardController.h"
#include "game/features/trivia/TriviaQuizFailPanel.h"
#include "game/features/trivia/TriviaQuizManager.h"
#include "game/features/trivia/TriviaQuizPage.h"
#include "game/features/trivia/TriviaQuizPopup.h"
#include "game/features/trivia/TriviaQuizStartPopup.h"
#include "game/features/trivia/TriviaQuizToggle.h"
#include "game/features/trivia/TriviaQuizWinPanel.h"

namespace game {

TriviaAutoplay::TriviaAutoplay(Sink narrate) : AutoplayNarrator(std::move(narrate)) {}

bool TriviaAutoplay::Step() {
    const auto& root = GameManager::Instance;
    if (!root || !root->popupManager) return false;
    const auto& popups = *root->popupManager;
    if (popups.IsOpen(PopupType::TriviaQuizOfferPopup)) {
        if (const auto offer = popups.Get(PopupType::TriviaQuizOfferPopup).As<TriviaQuizPopup>()) {
            Press(offer->continueButton, "TriviaQuizPopup.continueButton", "trivia offer: play");
        }
        return true;
    }
    if (popups.IsOpen(PopupType::TriviaQuizStartPopup)) {
        const auto start = popups.Get(PopupType::TriviaQuizStartPopup).As<TriviaQuizStartPopup>();
        const auto card = root->TriviaQuizManager
                              ? root->TriviaQuizManager->triviaQuizCardController
                              : engine::Ref<TriviaQuizCardController>();
        // The open popup holds the screen even when it or the card controller cannot be used yet,
        // so the caller still makes no normal move.
        if (!start || !card) return true;
        // The clock runs from the first look at this popup object, so restarts that keep the same
        // popup count toward the chapter's duration.
        if (start != shown_) {
            shown_ = start;
            startedAt_ = engine::Time::UnscaledElapsed();
        }
        // Both panels are tested before the page, so no toggle is pressed while either one is
        // active.
        if (start->winPanel && start->winPanel->GetSceneObject()->ActiveSelf()) {
            const auto& id = card->TriviaQuizLevelData().dataID;
            // The win is counted and reported only when Press returns true; otherwise a later look
            // tries again.
            if (Press(start->winPanel->nextButton, "TriviaQuizWinPanel.nextButton",
                      "trivia chapter " + id + ": next")) {
                ++won_;
                Completed(id, id, "trivia", engine::Time::UnscaledElapsed() - startedAt_);
            }
        } else if (start->failPanel && start->failPanel->GetSceneObject()->ActiveSelf()) {
            Press(start->failPanel->restartButton, "TriviaQuizFailPanel.restartButton",
                  "trivia fail panel: restart");
        } else if (const auto& page = card->CurrentPage()) {
            // Presses the first correct toggle that is not on yet. On a page with two correct
            // toggles, a look after the first is on passes over it and presses the second; with
            // both on, nothing is pressed and Step still returns true.
            for (const auto& toggle : page->quizToggles) {
                if (!toggle || !toggle->CorrectToggle() || toggle->IsOn()) continue;
                Press(toggle, "TriviaQuizToggle " + toggle->eventId,
                      "trivia page " + std::to_string(page->PageIndex()) + ": " + toggle->eventId);
                break;
            }
        }
        return true;
    }
    // Back from the hub to the main list once no side mode runs from it.
    const bool decisionLive =
        root->DecisionLevelsManager && root->DecisionLevelsManager->HasAnyDecisionLevelActive();
    // While a decision level is live the hub is left open and Step returns false, which leaves the
    // turn to the caller.
    if (popups.IsOpen(PopupType::SpecialLevels) && !decisionLive) {
        if (const auto hub = popups.Get(PopupType::SpecialLevels).As<SpecialLevelsPopup>()) {
            Press(hub->exitButton, "SpecialLevelsPopup.exitButton",
                  "special-levels hub: back to the levels");
        }
        return true;
    }
    return false;
}

} // namespace game
