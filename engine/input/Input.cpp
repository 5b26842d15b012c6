#include "engine/input/Input.h"

namespace engine {

namespace {

void Queue(PointerEventKind kind, int fingerId, Vector2 position, Vector2 scrollDelta = {}) {
    InputSystem::Current().Inject(PointerEvent{
        .kind = kind, .fingerId = fingerId, .position = position, .scrollDelta = scrollDelta});
}

} // namespace

void Input::InjectPointerDown(int fingerId, Vector2 screenPosition) {
    Queue(PointerEventKind::Down, fingerId, screenPosition);
}

void Input::InjectPointerMove(int fingerId, Vector2 screenPosition) {
    Queue(PointerEventKind::Move, fingerId, screenPosition);
}

void Input::InjectPointerUp(int fingerId, Vector2 screenPosition) {
    Queue(PointerEventKind::Up, fingerId, screenPosition);
}

void Input::InjectScroll(Vector2 screenPosition, Vector2 delta) {
    Queue(PointerEventKind::Scroll, kPrimaryFinger, screenPosition, delta);
}

bool Input::PointerPressedThisFrame(int fingerId) {
    const Touch* touch = FindTouch(fingerId);
    return touch && touch->pressedThisFrame;
}

bool Input::PointerHeld(int fingerId) {
    const Touch* touch = FindTouch(fingerId);
    return touch && touch->held;
}

bool Input::PointerReleasedThisFrame(int fingerId) {
    const Touch* touch = FindTouch(fingerId);
    return touch && touch->releasedThisFrame;
}

Vector2 Input::PointerPosition() {
    return InputSystem::Current().PrimaryPosition();
}

int Input::TouchCount() {
    return static_cast<int>(Touches().size());
}

const std::vector<Touch>& Input::Touches() {
    return InputSystem::Current().Touches();
}

const Touch* Input::FindTouch(int fingerId) {
    return InputSystem::Current().FindTouch(fingerId);
}

} // namespace engine
