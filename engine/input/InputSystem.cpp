#include "engine/input/InputSystem.h"

#include "engine/Engine.h"
#include "engine/log/EngineLog.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

const char* KindName(PointerEventKind kind) {
    switch (kind) {
    case PointerEventKind::Down:
        return "press";
    case PointerEventKind::Move:
        return "move";
    case PointerEventKind::Up:
        return "release";
    case PointerEventKind::Scroll:
        return "scroll";
    }
    return "event";
}

bool Drop(const PointerEvent& event, const char* reason) {
    EngineLog::Warning(std::string("Input: dropped a ") + KindName(event.kind) + " of finger " +
                       std::to_string(event.fingerId) + ": " + reason + ".");
    return false;
}

} // namespace

TouchPhase Touch::Phase() const {
    if (releasedThisFrame) return TouchPhase::Ended;
    if (pressedThisFrame) return TouchPhase::Began;
    return delta == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
}

InputSystem::InputSystem() {
    Engine::Current().AddStageHook(FrameStage::Input, [this] { RunFrame(); });
}

InputSystem& InputSystem::Current() {
    return Engine::Current().GetSystem<InputSystem>();
}

void InputSystem::Inject(const PointerEvent& event) {
    queue_.push_back(event);
}

const Touch* InputSystem::FindTouch(int fingerId) const {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

Touch* InputSystem::Find(int fingerId) {
    return const_cast<Touch*>(std::as_const(*this).FindTouch(fingerId));
}

void InputSystem::RunFrame() {
    std::erase_if(touches_, [](const Touch& t) { return !t.held; });
    for (auto& touch : touches_) {
        touch.pressedThisFrame = false;
        touch.releasedThisFrame = false;
        touch.delta = {};
    }
    auto events = std::move(queue_);
    queue_.clear();
    for (const auto& event : events) {
        if (Apply(event)) applied_.Raise(event);
    }
}

bool InputSystem::Apply(const PointerEvent& event) {
    if (!std::isfinite(event.position.x) || !std::isfinite(event.position.y))
        return Drop(event, "its position is not a number");
    if (event.kind == PointerEventKind::Scroll) return true;

    Touch* touch = Find(event.fingerId);
    if (event.kind == PointerEventKind::Down) {
        if (touch && touch->held) return Drop(event, "the finger is already down");
        if (!touch) {
            touch = &touches_.emplace_back();
            touch->fingerId = event.fingerId;
        }
        touch->position = event.position;
        touch->pressPosition = event.position;
        touch->held = true;
        touch->pressedThisFrame = true;
    } else {
        if (!touch || !touch->held) return Drop(event, "the finger is not down");
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        if (event.kind == PointerEventKind::Up) {
            touch->held = false;
            touch->releasedThisFrame = true;
        }
    }
    if (event.fingerId == kPrimaryFinger) primaryPosition_ = event.position;
    return true;
}

} // namespace engine
