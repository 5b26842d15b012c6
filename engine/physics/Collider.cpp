#include "engine/physics/Collider.h"

#include "engine/Engine.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

/// True while the component, its object or a parent waits for its deferred destroy.
bool DestroyUnderway(const Component& component) {
    if (component.IsDestroyPending()) return true;
    for (auto transform = component.GetTransform(); transform; transform = transform->Parent()) {
        auto object = transform->GetSceneObject();
        if (object && object->IsDestroyPending()) return true;
    }
    return false;
}

} // namespace

void Collider::SetTrigger(bool isTrigger) {
    if (!CheckAlive("SetTrigger") || isTrigger_ == isTrigger) return;
    isTrigger_ = isTrigger;
    ShapeChanged();
}

void Collider::SetOffset(Vector2 offset) {
    if (!CheckAlive("SetOffset")) return;
    offset_ = offset;
    ShapeChanged();
}

bool Collider::OverlapPoint(Vector2 worldPoint) const {
    if (!CheckAlive("OverlapPoint") || !binding_) return false;
    return PhysicsWorld::Current().Contains(*this, worldPoint);
}

void Collider::OnEnable() {
    PhysicsWorld::Current().AddCollider(*this);
}

void Collider::OnDisable() {
    // The world may be gone already while the engine shuts down.
    if (auto* world = Engine::Current().FindSystem<PhysicsWorld>())
        world->RemoveCollider(*this, DestroyUnderway(*this));
}

} // namespace engine
