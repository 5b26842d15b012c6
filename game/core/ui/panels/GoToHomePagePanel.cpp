#include "game/core/ui/panels/GoToHomePagePanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/core/EventManager.h"
#include "game/core/StreamingManager.h"
#include "game/core/WeakAction.h"
#include "game/core/ui/CustomButton.h"
#include "game/core/ui/panels/PanelActions.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(GoToHomePagePanel);

void GoToHomePagePanel::InitializePanel(const engine::Ref<game::GameManager>& gameManager) {
    UIPanel::InitializePanel(gameManager);
    if (homePageButton) {
        homePageButton->Initialize(gameManager, WeakAction(*this, &GoToHomePagePanel::ShowHomePage),
                                   true);
    }
    hub_ = EventManager;
    interactableSubscription_ = engine::ScopedSubscription(
        hub_->OnSetInteractableHomePageButton,
        [this](bool isInteractable) { SetInteractable(isInteractable); });
}

void GoToHomePagePanel::ShowHomePage() {
    ReportClick(GameManager, "HomePageButtonClick");
    StreamingManager->ShowHomePage();
}

void GoToHomePagePanel::SetInteractable(bool isInteractable) {
    if (homePageButton) homePageButton->SetInteractable(isInteractable);
}

void GoToHomePagePanel::OnDestroy() {
    interactableSubscription_.Disconnect();
    hub_.Reset();
    UIPanel::OnDestroy();
}

} // namespace game
