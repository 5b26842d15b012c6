#pragma once

#include "engine/physics/Collider.h"

#include <vector>

namespace engine {

/// A collider outlined by a simple polygon (convex or not, either winding). A convex outline of
/// up to eight points is one shape; any other outline is cut into triangles, so an outline
/// that crosses itself keeps only the part that could be cut before the crossing.
class PolygonCollider final : public Collider {
public:
    struct Definition {
        /// The outline in the object's local units, relative to the offset. Default: the
        /// 100 x 100 square centred on the offset.
        std::vector<Vector2> points{{-50.f, -50.f}, {50.f, -50.f}, {50.f, 50.f}, {-50.f, 50.f}};
        Vector2 offset{};
        bool isTrigger = false;
    };

    PolygonCollider();
    explicit PolygonCollider(Definition definition);

    const std::vector<Vector2>& Points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);

    /// An outline of fewer than three distinct points or no area has no shape.
    ColliderShape Shape() const override;

    static void DescribeFields(FieldList<PolygonCollider>& list);

private:
    std::vector<Vector2> points_;
};

} // namespace engine
