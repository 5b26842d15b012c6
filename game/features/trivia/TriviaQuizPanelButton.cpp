/*
 * Shows the trivia button according to the player's level and opens the chapter list on a click.
 * OnStart connects the events and makes the first check; after that, each completed level runs
 * TryAppear again, which refreshes the configuration copy and tests it against the current level
 * number.
 */
#include "game/features/trivia/TriviaQuizPanelButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/core/ui/UIManager.h"
#include "game/features/trivia/TriviaQuizContentPanel.h"
#include "game/features/trivia/TriviaQuizManager.h"
#include "game/services/tracking/UIClickEventsTracker.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(TriviaQuizPanelButton);

void TriviaQuizPanelButton::OnStart() {
    ToggleEvents(true);
    TryAppear();
}

void TriviaQuizPanelButton::RefreshConfig() {
    const auto& root = GameManager::Instance;
    // When the manager or its configuration is missing, the earlier copy stays, so the check then
    // runs on the last known values or on the defaults.
    if (root && root->TriviaQuizManager && root->TriviaQuizManager->TriviaQuizLevelConfig()) {
        config = *root->TriviaQuizManager->TriviaQuizLevelConfig();
    }
}

void TriviaQuizPanelButton::ToggleEvents(bool isToggled) {
    click_.Disconnect();
    levelCompleted_.Disconnect();
    if (!isToggled) return;
    if (panelAppearButton) {
        click_ = engine::ScopedSubscription(panelAppearButton->Clicked(),
                                            WeakAction(*this, &TriviaQuizPanelButton::ShowPanel));
    }
    root_ = GameManager::Instance;
    if (root_) {
        levelCompleted_ = engine::ScopedSubscription(
            root_->OnLevelCompleted, WeakAction(*this, &TriviaQuizPanelButton::TryAppear));
    }
}

void TriviaQuizPanelButton::TryAppear() {
    RefreshConfig();
    Activate(config.IsAvailable(TriviaQuizManager::CurrentLevelNumber()));
}

void TriviaQuizPanelButton::Activate(bool isActive) {
    // If buttonImage were this component's own object, hiding it would run OnDisable and drop the
    // level-completed subscription that is needed to show the button again.
    if (buttonImage) buttonImage->SetActive(isActive);
}

engine::Ref<TriviaQuizContentPanel> TriviaQuizPanelButton::TriviaQuizContentPanel() const {
    const auto& root = GameManager::Instance;
    // An empty reference stands for a missing game root or UI manager; ShowPanel then still
    // vibrates but opens nothing.
    return root && root->UiManager ? root->UiManager->triviaQuizContentPanel
                                   : engine::Ref<game::TriviaQuizContentPanel>();
}

void TriviaQuizPanelButton::ShowPanel() {
    if (const auto& root = GameManager::Instance; root && root->uiClickEventsTracker) {
        root->uiClickEventsTracker->onUIElementClicked.Raise("TriviaButtonClick");
    }
    TriviaQuizManager::TryVibrate(services::VibrationType::Medium);
    if (const auto panel = TriviaQuizContentPanel()) {
        panel->ShowPanel();
        panel->GoToActiveCardNormalizedPosition(true);
    }
}

} // namespace game
