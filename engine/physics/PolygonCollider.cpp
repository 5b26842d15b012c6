#include "engine/physics/PolygonCollider.h"

#include "engine/assets/ComponentRegistry.h"

#include <algorithm>
#include <cstddef>

namespace engine {

QUIMBLY_REGISTER_COMPONENT(PolygonCollider);

namespace {

constexpr std::size_t kMaxConvexPoints = 8;

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

float SignedArea(const std::vector<Vector2>& points) {
    float twice = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
        twice += Cross(points[i], points[(i + 1) % points.size()]);
    return twice * 0.5f;
}

/// The turn at `b` on the way a -> b -> c: positive for a left (convex) turn.
float Turn(Vector2 a, Vector2 b, Vector2 c) {
    return Cross(b - a, c - b);
}

bool IsConvex(const std::vector<Vector2>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::size_t n = points.size();
        if (Turn(points[i], points[(i + 1) % n], points[(i + 2) % n]) < 0) return false;
    }
    return true;
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

/// Ear clipping of a counter-clockwise outline.
std::vector<std::vector<Vector2>> Triangulate(const std::vector<Vector2>& points) {
    std::vector<std::vector<Vector2>> triangles;
    std::vector<std::size_t> ring(points.size());
    for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = i;
    while (ring.size() > 3) {
        bool clipped = false;
        const std::size_t m = ring.size();
        for (std::size_t i = 0; i < m && !clipped; ++i) {
            const Vector2 a = points[ring[(i + m - 1) % m]];
            const Vector2 b = points[ring[i]];
            const Vector2 c = points[ring[(i + 1) % m]];
            const float turn = Turn(a, b, c);
            if (turn == 0) {
                // A point on a straight run adds nothing.
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
                break;
            }
            if (turn < 0) continue;
            bool empty = true;
            for (std::size_t j = 0; j < m && empty; ++j) {
                if (j == i || j == (i + 1) % m || j == (i + m - 1) % m) continue;
                empty = !InTriangle(points[ring[j]], a, b, c);
            }
            if (!empty) continue;
            triangles.push_back({a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) return triangles; // No ear left: the outline crosses itself.
    }
    if (ring.size() == 3 && Turn(points[ring[0]], points[ring[1]], points[ring[2]]) > 0)
        triangles.push_back({points[ring[0]], points[ring[1]], points[ring[2]]});
    return triangles;
}

} // namespace

PolygonCollider::PolygonCollider() : PolygonCollider(Definition{}) {}

PolygonCollider::PolygonCollider(Definition definition)
    : Collider(definition.offset, definition.isTrigger), points_(std::move(definition.points)) {}

void PolygonCollider::SetPoints(std::vector<Vector2> points) {
    if (!CheckAlive("SetPoints")) return;
    points_ = std::move(points);
    ShapeChanged();
}

ColliderShape PolygonCollider::Shape() const {
    std::vector<Vector2> outline;
    outline.reserve(points_.size());
    for (Vector2 point : points_) {
        if (outline.empty() || !(outline.back() == offset_ + point))
            outline.push_back(offset_ + point);
    }
    while (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    ColliderShape shape;
    if (outline.size() < 3) return shape;
    const float area = SignedArea(outline);
    if (area == 0) return shape;
    if (area < 0) std::reverse(outline.begin(), outline.end());
    if (outline.size() <= kMaxConvexPoints && IsConvex(outline))
        shape.polygons.push_back(std::move(outline));
    else
        shape.polygons = Triangulate(outline);
    return shape;
}

void PolygonCollider::DescribeFields(FieldList<PolygonCollider>& list) {
    DescribeColliderFields(list);
    list.Add("points", &PolygonCollider::points_);
}

} // namespace engine
