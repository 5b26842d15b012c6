#include "game/core/CustomBehaviour.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/tools/GenericTools.h"
#include "game/core/ui/UIManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(CustomBehaviour);

void CustomBehaviour::Initialize(const engine::Ref<game::GameManager>& gameManager) {
    GameManager = gameManager;
    UiManager = gameManager->UiManager;
    EventManager = gameManager->EventManager;
    StreamingManager = gameManager->StreamingManager;
    InputManager = gameManager->InputManager;
    AudioManager = gameManager->AudioManager;
    auto transform = GetTransform();
    InitialPos = transform->Position();
    InitialScale = transform->LocalScale();
    MessagePanel = UiManager->MessagePanel;
}

void CustomBehaviour::Enable() {
    if (auto picture = Image()) picture->SetRaycastTarget(true);
    IsEnabled = true;
}

void CustomBehaviour::Disable() {
    if (auto picture = Image()) picture->SetRaycastTarget(false);
    IsEnabled = false;
}

void CustomBehaviour::Delay(Action onComplete, float duration) {
    GenericTools::Delay(std::move(onComplete), duration);
}

void CustomBehaviour::RestartDelay(Action onComplete, float duration) {
    GenericTools::RestartDelay(std::move(onComplete), duration);
}

void CustomBehaviour::KillRestartDelay() {
    GenericTools::KillRestartDelay();
}

engine::Ref<engine::Image> CustomBehaviour::Image() {
    if (!image_.Get()) image_ = GetComponent<engine::Image>();
    return image_;
}

engine::Ref<engine::Text> CustomBehaviour::Text() {
    if (!text_.Get()) text_ = GetComponent<engine::Text>();
    return text_;
}

engine::Ref<engine::RectTransform> CustomBehaviour::RectTransform() {
    if (!rectTransform_.Get()) rectTransform_ = GetComponent<engine::RectTransform>();
    return rectTransform_;
}

void CustomBehaviour::OnDestroy() {
    GameManager.Reset();
    UiManager.Reset();
    EventManager.Reset();
    StreamingManager.Reset();
    InputManager.Reset();
    AudioManager.Reset();
    MessagePanel.Reset();
    rectTransform_.Reset();
    text_.Reset();
    image_.Reset();
}

} // namespace game
