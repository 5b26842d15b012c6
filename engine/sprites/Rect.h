#pragma once

#include "engine/math/Vector2.h"

#include <optional>

namespace engine {

class Transform;

/// An axis-aligned rectangle by its corners.
struct Rect {
    Vector2 min;
    Vector2 max;

    constexpr Vector2 Size() const { return max - min; }
    constexpr Vector2 Center() const { return (min + max) * 0.5f; }
    /// Edges count as inside.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    constexpr bool operator==(const Rect&) const = default;

    /// The rectangle of `size` placed so that `pivot` (0..1 on each axis, from the bottom-left
    /// corner) lies at the origin.
    static constexpr Rect AroundPivot(Vector2 size, Vector2 pivot) {
        Vector2 min{-pivot.x * size.x, -pivot.y * size.y};
        return {min, min + size};
    }
};

/// The world point, taken on the plane of `transform` (at its world z), in the transform's local
/// space; none when the transform is flattened (a zero scale on x or y), which covers nothing.
std::optional<Vector2> ToLocalPlane(const Transform& transform, Vector2 worldPoint);

} // namespace engine
