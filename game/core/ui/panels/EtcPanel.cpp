#include "game/core/ui/panels/EtcPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(EtcPanel);

void EtcPanel::InitializePanel(const engine::Ref<game::GameManager>& gameManager) {
    UIPanel::InitializePanel(gameManager);
    ShowCross(false);
}

void EtcPanel::ShowCross(bool isActive) {
    if (Cross) Cross->SetActive(isActive);
}

} // namespace game
