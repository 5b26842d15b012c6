/*
 * Starts the popup's effects, sets its captions and turns the exit action into the start of a
 * level. Initialize and StartShine kill the tween held in their member before making a new one, so
 * calling them again leaves no second copy running. OnDestroy kills both, which ends any effect
 * still moving the popup's objects.
 */
#include "game/features/decision/DecisionLevelsOfferPopup.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/features/decision/DecisionLevelsEffects.h"
#include "game/features/decision/DecisionLevelsManager.h"
#include "game/features/decision/DecisionLevelsPanelBase.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(DecisionLevelsOfferPopup);

void DecisionLevelsOfferPopup::Initialize() {
    PopupBase::Initialize();
    StartShine();
    heartBeat_.Kill();
    if (playButton) {
        heartBeat_ = DecisionLevelsEffects::PerformHeartBeatEffect(playButton->GetTransform(), 2.f);
    }
    DecisionLevelsPanelBase::SetText("DM_POPUP", animalLevelText, true);
    DecisionLevelsPanelBase::SetText("LETS_PLAY", playButtonText, true);
}

void DecisionLevelsOfferPopup::StartShine() {
    _shineSequence.Kill();
    if (shine) _shineSequence = DecisionLevelsEffects::StartShine(shine->GetTransform());
}

void DecisionLevelsOfferPopup::ClickExit() {
    const auto root = Root();
    if (root && root->DecisionLevelsManager) {
        const auto manager = root->DecisionLevelsManager;
        manager->CreateDecisionLevel(false, 0);
        manager->OnSendOfferPopupClickEvent.Raise("AnimalLevelPopupClick");
    }
    // Runs whether or not a manager was found, so the popup is asked to close even when no level
    // could be created.
    RaiseHidePopup(PopupType::DecisionLevelsOffer);
}

void DecisionLevelsOfferPopup::OnDestroy() {
    _shineSequence.Kill();
    heartBeat_.Kill();
}

} // namespace game
