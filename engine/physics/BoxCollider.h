#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A rectangle collider, centred on its offset and aligned with its object's axes.
class BoxCollider final : public Collider {
public:
    struct Definition {
        /// Width and height in the object's local units. Default 100 x 100.
        Vector2 size{100.f, 100.f};
        Vector2 offset{};
        bool isTrigger = false;
    };

    BoxCollider();
    explicit BoxCollider(Definition definition);

    Vector2 Size() const { return size_; }
    /// Negative extents are taken by their magnitude.
    void SetSize(Vector2 size);

    ColliderShape Shape() const override;

    static void DescribeFields(FieldList<BoxCollider>& list);

private:
    Vector2 size_;
};

} // namespace engine
