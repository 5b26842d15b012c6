/*
 * Sets up the win panel's captions and heartbeat, and completes the level when the next button is
 * clicked.
 */
#include "game/features/decision/DecisionLevelsWinPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/core/WeakAction.h"
#include "game/features/decision/DecisionLevelsManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(DecisionLevelsWinPanel);

void DecisionLevelsWinPanel::Init() {
    if (nextButton) heartBeat_ = PerformHeartBeatEffect(nextButton->GetTransform(), 3.f);
    SetText("NEXT", nextButtonText, true);
    SetText("DM_CONTINUE", headerText, true);
}

void DecisionLevelsWinPanel::ToggleEvents(bool isToggled) {
    // Dropped in both cases, so a repeated call with true still leaves one handler and one
    // completion per click.
    nextClick_.Disconnect();
    if (isToggled && nextButton) {
        nextClick_ = engine::ScopedSubscription(nextButton->Clicked(),
                                                WeakAction(*this, &DecisionLevelsWinPanel::Next));
    }
}

void DecisionLevelsWinPanel::Next() {
    Vibrate(services::VibrationType::Medium);
    // Hidden before the level is completed, so the button cannot be clicked again while that work
    // runs.
    if (nextButton) nextButton->GetSceneObject()->SetActive(false);
    if (!DecisionLevelsManager) return;
    // Kept: completing the level tears this panel down.
    const auto manager = DecisionLevelsManager;
    manager->CompleteLevel();
    // Raised only after CompleteLevel has returned, so listeners hear of a level that is already
    // completed.
    manager->OnSendCompleteLevelEvent.Raise("AnimalLevelComplete");
}

} // namespace game
