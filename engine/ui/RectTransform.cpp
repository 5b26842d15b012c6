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

/// The topmost object from `object` up that holds a canvas, which holds the root canvas of the
/// tree; null when there is none.
const SceneObject* RootCanvasHolder(const SceneObject& object) {
    const SceneObject* holder = nullptr;
    for (auto current = object.GetTransform(); current; current = current->Parent()) {
        const auto owner = current->GetSceneObject();
        if (owner->FindComponent(&SceneObject::IsA<Canvas>)) holder = owner.Get();
    }
    return holder;
}

} // namespace

Vector2 RectTransform::OfferedSize(const SceneObject& object, const SceneObject* rootCanvasHolder) {
    if (&object == rootCanvasHolder) return Screen::Size();
    auto rect = object.GetComponent<RectTransform>();
    return rect ? rect->SizeInParent(rootCanvasHolder) : Vector2{};
}

Vector2 RectTransform::Size() const {
    auto object = GetSceneObject();
    if (!object) return {};
    const SceneObject* rootCanvasHolder = RootCanvasHolder(*object);
    if (object.Get() == rootCanvasHolder) return Screen::Size();
    return SizeInParent(rootCanvasHolder);
}

Vector2 RectTransform::OfferedSizeOf(const SceneObject& object) {
    return OfferedSize(object, RootCanvasHolder(object));
}

Vector2 RectTransform::SizeInParent(const SceneObject* rootCanvasHolder) const {
    auto parent = GetTransform()->Parent();
    return SizeWithin(parent ? OfferedSize(*parent->GetSceneObject(), rootCanvasHolder)
                             : Screen::Size());
}

Vector2 RectTransform::SizeWithin(Vector2 parentSize) const {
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

bool RectTransform::ContainsWorldPoint(Vector2 worldPoint, Vector2 size) const {
    auto transform = GetTransform();
    if (!transform) return false;
    auto local = ToLocalPlane(*transform, worldPoint);
    return local && Rect::AroundPivot(size, pivot_).Contains(*local);
}

std::optional<Vector2> RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint,
                                                              const Camera* camera) const {
    auto transform = GetTransform();
    if (!transform) return std::nullopt;
    return ToLocalPlane(*transform, Camera::ScreenToWorld(camera, Vector3(screenPoint)).XY());
}

} // namespace engine
