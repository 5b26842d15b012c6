#include "engine/physics/Physics2D.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Physics2D::RaycastHit::operator bool() const {
    return static_cast<bool>(collider);
}

Ref<Collider> Physics2D::OverlapPoint(Vector2 worldPoint, int layerMask) {
    auto all = PhysicsWorld::Current().OverlapPointAll(worldPoint, layerMask);
    return all.empty() ? Ref<Collider>() : all.front();
}

std::vector<Ref<Collider>> Physics2D::OverlapPointAll(Vector2 worldPoint, int layerMask) {
    return PhysicsWorld::Current().OverlapPointAll(worldPoint, layerMask);
}

Physics2D::RaycastHit Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance,
                                         int layerMask, std::vector<const Collider*> skip) {
    return PhysicsWorld::Current().Raycast(origin, direction, distance, layerMask, skip);
}

Vector2 Physics2D::Gravity() {
    return PhysicsWorld::Current().Gravity();
}

void Physics2D::SetGravity(Vector2 unitsPerSecondSquared) {
    PhysicsWorld::Current().SetGravity(unitsPerSecondSquared);
}

} // namespace engine
