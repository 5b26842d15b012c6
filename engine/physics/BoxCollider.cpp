#include "engine/physics/BoxCollider.h"

#include "engine/assets/ComponentRegistry.h"

#include <cmath>

namespace engine {

QUIMBLY_REGISTER_COMPONENT(BoxCollider);

BoxCollider::BoxCollider() : BoxCollider(Definition{}) {}

BoxCollider::BoxCollider(Definition definition)
    : Collider(definition.offset, definition.isTrigger), size_(definition.size) {}

void BoxCollider::SetSize(Vector2 size) {
    if (!CheckAlive("SetSize")) return;
    size_ = size;
    ShapeChanged();
}

ColliderShape BoxCollider::Shape() const {
    const Vector2 half{std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f};
    ColliderShape shape;
    shape.polygons.push_back({offset_ + Vector2{-half.x, -half.y},
                              offset_ + Vector2{half.x, -half.y}, offset_ + Vector2{half.x, half.y},
                              offset_ + Vector2{-half.x, half.y}});
    return shape;
}

void BoxCollider::DescribeFields(FieldList<BoxCollider>& list) {
    DescribeColliderFields(list);
    list.Add("size", &BoxCollider::size_);
}

} // namespace engine
