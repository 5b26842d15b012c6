#include "engine/ui/Canvas.h"

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/sprites/SortingLayers.h"
#include "engine/ui/EventSystem.h"

namespace engine {

QUIMBLY_REGISTER_COMPONENT(Canvas);

void Canvas::OnEnable() {
    if (Engine::Exists()) Engine::Current().GetSystem<EventSystem>().AddCanvas(*this);
}

void Canvas::OnDisable() {
    if (!Engine::Exists()) return;
    if (auto* events = Engine::Current().FindSystem<EventSystem>()) events->RemoveCanvas(*this);
}

Ref<Canvas> Canvas::ParentCanvas() const {
    auto transform = GetTransform();
    auto parent = transform ? transform->Parent() : Ref<Transform>();
    return parent ? parent->GetSceneObject()->GetComponentInParent<Canvas>(true) : Ref<Canvas>();
}

Ref<Canvas> Canvas::RootCanvas() const {
    auto parent = ParentCanvas();
    return parent ? parent->RootCanvas() : Of(*this);
}

bool Canvas::IsShown() const {
    if (!IsLive()) return false;
    for (auto parent = ParentCanvas(); parent; parent = parent->ParentCanvas()) {
        if (!parent->IsLive()) return false;
    }
    return true;
}

std::pair<int, int> Canvas::SortingKey() const {
    if (!IsSortingRoot()) return ParentCanvas()->SortingKey();
    return SortingLayers::Key(sortingLayer_, sortingOrder_);
}

Ref<Camera> Canvas::EventCamera() const {
    auto camera = RootCanvas()->worldCamera_;
    return camera && camera->IsLive() ? camera : Ref<Camera>();
}

Vector3 Canvas::ScreenToWorldPoint(Vector2 screenPoint) const {
    return Camera::ScreenToWorld(EventCamera().Get(), Vector3(screenPoint));
}

Vector2 Canvas::WorldToScreenPoint(Vector3 worldPoint) const {
    return Camera::WorldToScreen(EventCamera().Get(), worldPoint).XY();
}

Ref<Canvas> Canvas::Of(const Component& component) {
    auto object = component.GetSceneObject();
    return object ? object->GetComponentInParent<Canvas>(true) : Ref<Canvas>();
}

Ref<Camera> Canvas::EventCameraOf(const Component& component) {
    auto canvas = Of(component);
    return canvas ? canvas->EventCamera() : Ref<Camera>();
}

} // namespace engine
