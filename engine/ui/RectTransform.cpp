#include "engine/ui/RectTransform.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/input/Camera.h"
#include "engine/input/Screen.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

QUIMBLY_REGISTER_COMPONENT(RectTransform);

// Out of line, so that any use of the type links this file and its registration.
RectTransform::~RectTransform() = default;

namespace {

bool IsRootCanvasObject(const SceneObject& object) {
    auto canvas = object.GetComponent<Canvas>();
    return canvas && canvas->IsRootCanvas();
}

} // namespace

Vector2 RectTransform::OfferedSize(const SceneObject& object) {
    if (IsRootCanvasObject(object)) return Screen::Size();
    auto rect = object.GetComponent<RectTransform>();
    return rect ? rect->SizeInParent() : Vector2{};
}

Vector2 RectTransform::Size() const {
    auto object = GetSceneObject();
    if (!object) return {};
    if (IsRootCanvasObject(*object)) return Screen::Size();
    return SizeInParent();
}

Vector2 RectTransform::SizeInParent() const {
    auto parent = GetTransform()->Parent();
    Vector2 parentSize = parent ? OfferedSize(*parent->GetSceneObject()) : Screen::Size();
    return {sizeDelta_.x + (anchorMax_.x - anchorMin_.x) * parentSize.x,
            sizeDelta_.y + (anchorMax_.y - anchorMin_.y) * parentSize.y};
}

void RectTransform::SetSize(Vector2 size) {
    sizeDelta_ += size - Size();
}

Rect RectTransform::LocalRect() const {
    return Rect::AroundPivot(Size(), pivot_);
}

Vector3 RectTransform::WorldCenter() const {
    auto transform = GetTransform();
    return transform ? transform->TransformPoint(Vector3(LocalRect().Center())) : Vector3{};
}

bool RectTransform::ContainsWorldPoint(Vector2 worldPoint) const {
    auto transform = GetTransform();
    if (!transform) return false;
    auto local = ToLocalPlane(*transform, worldPoint);
    return local && LocalRect().Contains(*local);
}

std::optional<Vector2> RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint,
                                                              const Camera* camera) const {
    auto transform = GetTransform();
    if (!transform) return std::nullopt;
    return ToLocalPlane(*transform, Camera::ScreenToWorld(camera, Vector3(screenPoint)).XY());
}

} // namespace engine
