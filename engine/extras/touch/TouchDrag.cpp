#include "engine/extras/touch/TouchDrag.h"

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/input/Camera.h"
#include "engine/log/EngineLog.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"

#include <utility>

namespace engine {

QUIMBLY_REGISTER_COMPONENT(TouchDrag);

namespace {

/// The engine's one can-drag flag.
struct DragPermission {
    bool canDrag = true;
};

DragPermission& Permission() {
    return Engine::Current().GetSystem<DragPermission>();
}

} // namespace

bool TouchDrag::CanDrag() {
    return Permission().canDrag;
}

void TouchDrag::SetCanDrag(bool canDrag) {
    Permission().canDrag = canDrag;
}

void TouchDrag::OnBeginDrag(PointerEventData& eventData) {
    if (dragging_ || !CanDrag()) return;
    Vector2 grabPoint;
    if (!ScreenToWorld(eventData.pressPosition, grabPoint)) return;
    // The offset is taken at the press, so the object keeps the place under the finger where it
    // was grabbed, not where the finger was once it passed the drag threshold.
    grabOffset_ = GetTransform()->Position().XY() - grabPoint;
    SetCanDrag(false);
    dragging_ = true;
    fingerId_ = eventData.fingerId;
    last_ = eventData;
    Follow(eventData.position);
    began_.Raise(eventData);
}

void TouchDrag::OnDrag(PointerEventData& eventData) {
    if (!Owns(eventData)) return;
    last_ = eventData;
    Follow(eventData.position);
    dragged_.Raise(eventData);
}

void TouchDrag::OnEndDrag(PointerEventData& eventData) {
    if (!Owns(eventData)) return;
    last_ = eventData;
    End();
}

void TouchDrag::OnDisable() {
    if (dragging_) End();
}

bool TouchDrag::Owns(const PointerEventData& eventData) const {
    return dragging_ && eventData.fingerId == fingerId_;
}

void TouchDrag::Follow(Vector2 screenPosition) {
    Vector2 point;
    if (!ScreenToWorld(screenPosition, point)) return;
    auto transform = GetTransform();
    Vector2 target = point + grabOffset_;
    transform->SetPosition({target.x, target.y, transform->Position().z});
}

bool TouchDrag::ScreenToWorld(Vector2 screenPosition, Vector2& world) const {
    if (auto canvas = Canvas::Of(*this)) {
        world = canvas->ScreenToWorldPoint(screenPosition).XY();
        return true;
    }
    auto camera = Camera::Main();
    if (!camera) {
        EngineLog::Error("TouchDrag on " + DisplayName() + ": no canvas and no main camera");
        return false;
    }
    world = camera->ScreenToWorldPoint(Vector3(screenPosition)).XY();
    return true;
}

void TouchDrag::End() {
    dragging_ = false;
    SetCanDrag(true);
    // Raised from a copy, so the kept data, which refers to the objects of the drag, can go.
    PointerEventData last = std::exchange(last_, {});
    ended_.Raise(last);
}

} // namespace engine
