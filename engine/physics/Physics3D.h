#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

#include <limits>

namespace engine {

class Transform;

/// 3D ray queries. The game has no 3D colliders, so every ray misses; the query exists for the
/// code paths that ask.
class Physics3D {
public:
    static constexpr int kAllLayers = -1;

    struct RaycastHit {
        Ref<Transform> transform;
        Vector3 point;
        Vector3 normal;
        float distance = 0;
        explicit operator bool() const;
    };
    /// Always an empty hit.
    static RaycastHit Raycast(Vector3 origin, Vector3 direction,
                              float distance = std::numeric_limits<float>::infinity(),
                              int layerMask = kAllLayers);
};

} // namespace engine
