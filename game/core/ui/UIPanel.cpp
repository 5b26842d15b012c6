#include "game/core/ui/UIPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/tools/GenericTools.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(UIPanel);

void UIPanel::Initialize(const engine::Ref<game::GameManager>& gameManager) {
    CustomBehaviour::Initialize(gameManager);
}

void UIPanel::InitializePanel(const engine::Ref<game::GameManager>& gameManager) {
    CustomBehaviour::Initialize(gameManager);
    SubMain->Initialize(gameManager);
}

void UIPanel::ShowPanel() {
    GenericTools::SetActive(SubMain, true);
    GameManager::Instance->EventManager->OnPanelShow();
}

void UIPanel::HidePanel() {
    GenericTools::SetActive(SubMain, false);
    GameManager::Instance->EventManager->OnPanelHide();
}

void UIPanel::SetBlocking(bool isBlocking) {
    auto image = SubMain ? SubMain->Image() : engine::Ref<engine::Image>();
    if (!image) {
        engine::EngineLog::Error(DisplayName() +
                                 ": a blocking panel needs an image on its content");
        return;
    }
    image->SetRaycastTarget(isBlocking);
}

bool UIPanel::IsShown() const {
    auto object = SubMain ? SubMain->GetSceneObject() : engine::Ref<engine::SceneObject>();
    return object && object->ActiveSelf();
}

} // namespace game
