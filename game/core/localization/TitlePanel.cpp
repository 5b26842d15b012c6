#include "game/core/localization/TitlePanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "game/core/localization/LevelNoLocalization.h"
#include "game/core/localization/LevelPromptLocalization.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(TitlePanel);

void TitlePanel::InitializePanel(const engine::Ref<game::GameManager>& gameManager) {
    UIPanel::InitializePanel(gameManager);
    LevelPromptLocalization->Initialize(gameManager);
    LevelNoLocalization->Initialize(gameManager);
}

void TitlePanel::ShowTitlePanel() {
    UIPanel::ShowPanel();
    if (LevelPromptLocalization) LevelPromptLocalization->GetSceneObject()->SetActive(true);
}

void TitlePanel::HideTitlePanel() {
    UIPanel::HidePanel();
}

} // namespace game
