#include "engine/sprites/Rect.h"

#include "engine/object/Transform.h"

namespace engine {

std::optional<Vector2> ToLocalPlane(const Transform& transform, Vector2 worldPoint) {
    Vector3 scale = transform.LossyScale();
    if (scale.x == 0.f || scale.y == 0.f) return std::nullopt;
    Vector3 onPlane{worldPoint.x, worldPoint.y, transform.Position().z};
    return transform.InverseTransformPoint(onPlane).XY();
}

} // namespace engine
