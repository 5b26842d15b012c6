#include "game/core/InputManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(InputManager);

engine::Vector3 InputManager::PointerPosition(V2 offset) const {
    return {pointerWorldPosition_.x + static_cast<float>(offset.X),
            pointerWorldPosition_.y + static_cast<float>(offset.Y), 0.f};
}

void InputManager::OnFrame() {
    auto camera = engine::Camera::Main();
    if (!camera) return;
    if (engine::Input::PointerPressedThisFrame()) {
        IsFingerDown = true;
        OnPointerDown.Raise();
    } else if (engine::Input::PointerReleasedThisFrame()) {
        IsFingerDown = false;
        OnPointerUp.Raise();
    }
    if (IsFingerDown) {
        pointerWorldPosition_ =
            camera->ScreenToWorldPoint(engine::Vector3(engine::Input::PointerPosition()));
    }
}

void InputManager::OnPhysicsStep() {
    if (IsFingerDown) OnDrag.Raise();
}

} // namespace game
