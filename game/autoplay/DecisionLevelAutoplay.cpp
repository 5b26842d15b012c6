#include "game/autoplay/DecisionLevelAutoplay.h"

#include "engine/object/SceneObject.h"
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
    if (const auto& popups = root->popupManager;
        popups && popups->IsOpen(PopupType::DecisionLevelsOffer)) {
        if (const auto offer = popups->Get(PopupType::DecisionLevelsOffer).As<DecisionLevelsOfferPopup>()) {
            Narrate("decision level offer: play");
            offer->ClickExit();
        }
        return true;
    }
    const auto level = manager->CurrentDecisionLevel;
    if (!level) return false;
    const auto& controller = manager->CanvasController();
    const auto win = controller ? controller->CurrentDecisionLevelWinPanel()
                                : engine::Ref<DecisionLevelsWinPanel>();
    if (win) {
        // Next hides itself and completes the level, so it is pressed once.
        if (win->nextButton && win->nextButton->GetSceneObject()->ActiveSelf()) {
            Narrate("decision level " + level->DecisionLevelsData().id + ": next");
            win->Next();
        }
        return true;
    }
    if (controller && controller->CurrentDecisionLevelFailPanel()) {
        Narrate("decision level fail panel: restart");
        controller->CurrentDecisionLevelFailPanel()->Restart();
        return true;
    }
    if (const auto& skin = level->skinCompleteButtonHandler; skin && skin->IsShown()) {
        Narrate("decision level skin step: confirm");
        skin->OnCompleteButtonClicked();
        return true;
    }
    if (!level->AreButtonsReady()) return true;
    engine::Ref<DecisionButton> pick;
    for (const auto& button : level->decisionButtons) {
        if (!button || !button->GetSceneObject()->ActiveSelf() || button->IsClicked()) continue;
        if (button->ResultType() == DecisionResultType::True) {
            pick = button;
            break;
        }
        if (button->ResultType() == DecisionResultType::Rewarded && !pick) pick = button;
    }
    if (pick) {
        Narrate("decision level step " + std::to_string(level->CurrentStepIndex()) + ": button " +
                std::to_string(pick->ButtonIndex()));
        pick->OnButtonClicked();
    }
    return true;
}

} // namespace game
