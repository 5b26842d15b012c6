#include "game/core/ui/panels/PlayPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/core/EventManager.h"
#include "game/core/StreamingManager.h"
#include "game/core/WeakAction.h"
#include "game/core/localization/LocalizationPinned.h"
#include "game/core/ui/CustomButton.h"
#include "game/core/ui/panels/PanelActions.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(PlayPanel);

void PlayPanel::InitializePanel(const engine::Ref<game::GameManager>& gameManager) {
    UIPanel::InitializePanel(gameManager);
    if (playButton)
        playButton->Initialize(gameManager, WeakAction(*this, &PlayPanel::ShowGameIn), true);
    if (PlayBtnLcl) PlayBtnLcl->InitializeForLocalization(gameManager, "BACK");
}

void PlayPanel::ShowGameIn() {
    StreamingManager->SetIsReturningFromSpecialLevelPanel(true);
    EventManager->SetLevelTypeToNormal();
    StreamingManager->StartMovie();
    StreamingManager->ShowGameIn();
    EventManager->CloseSpecialLevelEvent();
}

} // namespace game
