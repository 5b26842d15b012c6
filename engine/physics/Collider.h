#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"

#include <cstdint>
#include <vector>

namespace engine {

template <class Owner> class FieldList;
struct ColliderBinding;

/// A collider's outline in its object's local space (offset applied, transform not yet): convex
/// polygons of 3 to 8 points, or one circle.
struct ColliderShape {
    struct Circle {
        Vector2 centre;
        float radius = 0;
    };
    std::vector<std::vector<Vector2>> polygons;
    std::vector<Circle> circles;
};

/// Base of the 2D colliders: a shape placed by its object's transform, solid or a trigger.
///
/// A collider takes part in physics while it is live (enabled, on an object active in the
/// hierarchy). It moves with the nearest live `RigidBody` on its object or a parent; without one
/// it is static and follows its transform: a move made by setting a position is picked up at the
/// next physics step (queries pick it up at once, contacts only at that step). Tags and layers
/// are those of the collider's object. Contacts are reported to the components of both objects
/// after each physics step; `PhysicsWorld` gives the rules.
class Collider : public Component {
public:
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger);
    /// The shape's centre relative to the object's origin, in the object's local units (so it
    /// turns and scales with the object). Default (0, 0).
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    /// Whether the world point lies inside the shape at its object's current placement; false
    /// while the collider is not live.
    bool OverlapPoint(Vector2 worldPoint) const;

    /// The outline in local space; the physics world builds its fixtures from it.
    virtual ColliderShape Shape() const = 0;

protected:
    Collider() = default;
    Collider(Vector2 offset, bool isTrigger) : offset_(offset), isTrigger_(isTrigger) {}

    void OnEnable() override;
    void OnDisable() override;
    /// Tells the physics world to rebuild the shape at the next step; setters of shape values
    /// call it.
    void ShapeChanged() { ++shapeVersion_; }

    /// The fields every collider shares: `offset` and `isTrigger`.
    template <class T> static void DescribeColliderFields(FieldList<T>& list) {
        list.Add("offset", &Collider::offset_).Add("isTrigger", &Collider::isTrigger_);
    }

    Vector2 offset_;
    bool isTrigger_ = false;

private:
    friend class PhysicsWorld;

    /// Owned by the physics world; null while the collider is not registered there.
    ColliderBinding* binding_ = nullptr;
    std::uint32_t shapeVersion_ = 0;
};

} // namespace engine
