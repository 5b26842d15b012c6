#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"

#include <limits>
#include <vector>

namespace engine {

class Collider;

/// Queries against the 2D colliders of the running engine's physics world. Every query first
/// picks up transforms moved since the last physics step. Triggers are found like solid
/// colliders.
class Physics2D {
public:
    /// A layer mask selecting every layer; bit n selects colliders whose object is on layer n.
    static constexpr int kAllLayers = -1;
    /// A ray length without limit (it reaches a million world units).
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    /// The collider containing the point that became live first; null when none does.
    static Ref<Collider> OverlapPoint(Vector2 worldPoint, int layerMask = kAllLayers);
    /// Every collider containing the point, in the order they became live.
    static std::vector<Ref<Collider>> OverlapPointAll(Vector2 worldPoint,
                                                      int layerMask = kAllLayers);

    struct RaycastHit {
        Ref<Collider> collider;
        /// World point of the hit.
        Vector2 point;
        /// Unit surface normal at the hit, facing the ray.
        Vector2 normal;
        /// World units from the origin.
        float distance = 0;
        explicit operator bool() const;
    };
    /// The nearest collider along the ray within `distance` world units. A ray that starts
    /// inside a collider hits it at distance 0 (normal against the direction), so a caster
    /// lists its own colliders in `skip`; a zero direction finds the collider under the origin.
    static RaycastHit Raycast(Vector2 origin, Vector2 direction, float distance,
                              int layerMask = kAllLayers, std::vector<const Collider*> skip = {});

    /// World units per second squared; default (0, -981).
    static Vector2 Gravity();
    static void SetGravity(Vector2 unitsPerSecondSquared);
};

} // namespace engine
