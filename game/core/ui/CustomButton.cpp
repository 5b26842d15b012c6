#include "game/core/ui/CustomButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(CustomButton);
QUIMBLY_REGISTER_COMPONENT(LanguageBtn);

void CustomButton::Initialize(const engine::Ref<game::GameManager>& gameManager, Action onClick,
                              bool isActive) {
    GetSceneObject()->SetActive(isActive);
    GameManager = gameManager;
    _onClick = std::move(onClick);
    Record();
}

void CustomButton::Initialize(const engine::Ref<game::GameManager>& gameManager,
                              Action onPointerDown, Action onPointerUp, bool isActive) {
    GetSceneObject()->SetActive(isActive);
    GameManager = gameManager;
    _onPointerDown = std::move(onPointerDown);
    _onPointerUp = std::move(onPointerUp);
    Record();
}

void CustomButton::InitializeWithoutGameManager(Action onClick, bool isActive) {
    GetSceneObject()->SetActive(isActive);
    _onClick = std::move(onClick);
    Record();
}

void CustomButton::Record() {
    auto transform = GetTransform();
    auto scale = transform->LocalScale();
    InitialScale = scale.x < 0.1f ? engine::Vector3::One() : scale;
    InitialPos = transform->Position();
    isEnabled_ = true;
}

void CustomButton::OnPointerClick(engine::PointerEventData& eventData) {
    engine::Button::OnPointerClick(eventData);
    if (ActionsAllowed() && _onClick) _onClick();
}

void CustomButton::OnPointerDown(engine::PointerEventData& eventData) {
    engine::Button::OnPointerDown(eventData);
    if (ActionsAllowed() && _onPointerDown) _onPointerDown();
}

void CustomButton::OnPointerUp(engine::PointerEventData& eventData) {
    engine::Button::OnPointerUp(eventData);
    if (ActionsAllowed() && _onPointerUp) _onPointerUp();
}

void CustomButton::Enable() {
    isEnabled_ = true;
    SetImageTarget(true);
}

void CustomButton::Disable() {
    isEnabled_ = false;
    SetImageTarget(false);
}

void CustomButton::SetImageTarget(bool isTarget) {
    auto image = Image();
    if (!image) {
        engine::EngineLog::Error(DisplayName() + ": a button needs an image to switch its touches");
        return;
    }
    image->SetRaycastTarget(isTarget);
}

engine::Ref<engine::Text> CustomButton::Text() {
    if (!_Text.Get()) _Text = GetSceneObject()->GetComponentInChildren<engine::Text>();
    return _Text;
}

engine::Ref<engine::Image> CustomButton::Image() {
    if (!_image.Get()) _image = GetComponent<engine::Image>();
    return _image;
}

} // namespace game
