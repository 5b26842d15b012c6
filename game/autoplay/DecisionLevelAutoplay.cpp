/*
 * Drives decision levels by small looks: Step checks the offer popup, win panel, fail panel, skin
 * step and answer buttons in that order, and acts on the first that applies. The time a level is
 * first seen is kept so that its win can be reported with a duration. Step returns false only when
 * there is no manager, or when neither an offer nor a decision level is up.
 */
#include "game/autoplay/DecisionLevelAutoplay.h"

#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"
#include "game/core/GameManager.h"
#include "game/core/popups/PopupManager.h"
#include "game/features/decision/DecisionButton.h"
#include "game/features/decision/DecisionLevelsCanvasController.h"
#include "game/features/decision/DecisionLevelsFailPanel.h"
#include "game/features/decision/DecisionLevelsManager.h"
#include "game/features/decision/DecisionLevelsOfferPopup.h"
#include "game/features/decision/DecisionLevelsWinPanel.h"
#include "game/features/decision/DecisionsLevelBase.h"
#include "game/features/decision/SkinCompleteButtonHandler.h"

namespace game {

DecisionLevelAutoplay::DecisionLevelAutoplay(Sink narrate) : AutoplayNarrator(std::move(narrate)) {}

bool DecisionLevelAutoplay::Step() {
    const auto& root = GameManager::Instance;
    if (!root || !root->DecisionLevelsManager) return false;
    const auto& manager = root->DecisionLevelsManager;
    // Checked before the level, since an offer can be open while no decision level is live.
    if (const auto& popups = root->popupManager;
        popups && popups->IsOpen(PopupType::DecisionLevelsOffer)) {
        if (const auto offer =
                popups->Get(PopupType::DecisionLevelsOffer).As<DecisionLevelsOfferPopup>()) {
            Press(offer->exitButton, "DecisionLevelsOfferPopup.exitButton",
                  "decision level offer: play");
        }
        return true;
    }
    const auto level = manager->CurrentDecisionLevel;
    if (!level) return false;
    // A different level restarts the clock. Later looks at the same level leave it alone, so its
    // fail-panel restarts count toward the duration.
    if (level != seen_) {
        seen_ = level;
        startedAt_ = engine::Time::UnscaledElapsed();
    }
    const auto& controller = manager->CanvasController();
    const auto win = controller ? controller->CurrentDecisionLevelWinPanel()
                                : engine::Ref<DecisionLevelsWinPanel>();
    if (win) {
        // Next hides itself and completes the level, so it is pressed once.
        const auto& id = level->DecisionLevelsData().id;
        // The completion is recorded only when Press returns true; otherwise a later look tries
        // again.
        if (Press(win->nextButton, "DecisionLevelsWinPanel.nextButton",
                  "decision level " + id + ": next")) {
            Completed(id, id, "decision", engine::Time::UnscaledElapsed() - startedAt_);
        }
        return true;
    }
    if (const auto fail = controller ? controller->CurrentDecisionLevelFailPanel()
                                     : engine::Ref<DecisionLevelsFailPanel>()) {
        // Its restart button shows a moment after the panel.
        Press(fail->restartButton, "DecisionLevelsFailPanel.restartButton",
              "decision level fail panel: restart");
        return true;
    }
    if (const auto& skin = level->skinCompleteButtonHandler; skin && skin->IsShown()) {
        Press(skin->completeButton, "SkinCompleteButtonHandler.completeButton",
              "decision level skin step: confirm");
        return true;
    }
    // True although nothing is pressed: the level still holds the screen, and the caller must wait
    // for the buttons.
    if (!level->AreButtonsReady()) return true;
    engine::Ref<DecisionButton> pick;
    // A True button ends the search, while the first Rewarded one is only a fallback: the order
    // Rewarded, True picks the second button, and Rewarded, Rewarded picks the first. Clicked
    // buttons are skipped, so a step with several right answers moves on to the next one at a
    // later look.
    for (const auto& button : level->decisionButtons) {
        if (!button || !button->GetSceneObject()->ActiveSelf() || button->IsClicked()) continue;
        if (button->ResultType() == DecisionResultType::True) {
            pick = button;
            break;
        }
        if (button->ResultType() == DecisionResultType::Rewarded && !pick) pick = button;
    }
    if (pick) {
        Press(pick->Button(), "DecisionButton " + std::to_string(pick->ButtonIndex()) + ".button",
              "decision level step " + std::to_string(level->CurrentStepIndex()) + ": button " +
                  std::to_string(pick->ButtonIndex()));
    }
    return true;
}

} // namespace game
