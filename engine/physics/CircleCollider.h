#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A circle collider centred on its offset. Under a non-uniform scale the radius grows with the
/// larger of the two axis scales, so the circle stays round.
class CircleCollider final : public Collider {
public:
    struct Definition {
        /// In the object's local units. Default 50.
        float radius = 50.f;
        Vector2 offset{};
        bool isTrigger = false;
    };

    CircleCollider();
    explicit CircleCollider(Definition definition);

    float Radius() const { return radius_; }
    /// A negative radius is taken by its magnitude.
    void SetRadius(float radius);

    ColliderShape Shape() const override;

    static void DescribeFields(FieldList<CircleCollider>& list);

private:
    float radius_;
};

} // namespace engine
