#include "engine/physics/CircleCollider.h"

#include "engine/assets/ComponentRegistry.h"

#include <cmath>

namespace engine {

QUIMBLY_REGISTER_COMPONENT(CircleCollider);

CircleCollider::CircleCollider() : CircleCollider(Definition{}) {}

CircleCollider::CircleCollider(Definition definition)
    : Collider(definition.offset, definition.isTrigger), radius_(definition.radius) {}

void CircleCollider::SetRadius(float radius) {
    if (!CheckAlive("SetRadius")) return;
    radius_ = radius;
    ShapeChanged();
}

ColliderShape CircleCollider::Shape() const {
    ColliderShape shape;
    shape.circles.push_back({offset_, std::fabs(radius_)});
    return shape;
}

void CircleCollider::DescribeFields(FieldList<CircleCollider>& list) {
    DescribeColliderFields(list);
    list.Add("radius", &CircleCollider::radius_);
}

} // namespace engine
