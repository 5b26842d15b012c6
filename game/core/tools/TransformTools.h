#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/physics/Physics3D.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace engine {
class Transform;
} // namespace engine

namespace game {

/// Position, rotation and scale shortcuts and the game's looped and wavy scale tweens. "Local"
/// is relative to the parent, "world" to the scene; angles are degrees. A missing or destroyed
/// transform writes an error line and changes nothing (tweens answer an empty handle). The tweens
/// answer their handle for callers that keep it; nothing here keeps them.
class TransformTools {
public:
    TransformTools() = delete;

    /// One component of the local position, keeping the other two.
    static void LocX(const engine::Ref<engine::Transform>& tr, float value);
    static void LocY(const engine::Ref<engine::Transform>& tr, float value);
    static void LocZ(const engine::Ref<engine::Transform>& tr, float value);
    /// The z of the world position, keeping x and y.
    static void GlobeZ(const engine::Ref<engine::Transform>& tr, float value);
    /// One local Euler angle, keeping the other two.
    static void RotX(const engine::Ref<engine::Transform>& tr, float value);
    static void RotY(const engine::Ref<engine::Transform>& tr, float value);
    static void RotZ(const engine::Ref<engine::Transform>& tr, float value);
    static void SetLocalPosZero(const engine::Ref<engine::Transform>& tr);
    /// Copies the target's world position and world Euler angles.
    static void PosAndRot(const engine::Ref<engine::Transform>& transform,
                          const engine::Ref<engine::Transform>& target);
    /// The world positions, in order (the origin for a missing transform).
    static std::vector<engine::Vector3>
    ToVector3(const std::vector<engine::Ref<engine::Transform>>& transforms);
    /// A 3D ray from the origin's world position; an empty hit when nothing is hit.
    static engine::Physics3D::RaycastHit RaycastHit(const engine::Ref<engine::Transform>& origin,
                                                    engine::Vector3 direction, float distance,
                                                    int layerMask);

    /// The local y to its current value + `endValue` over `duration` seconds (out-cubic),
    /// back and forth without end.
    static engine::Tween AddJumpTween(const engine::Ref<engine::Transform>& tr, int endValue,
                                      float duration);
    /// The uniform local scale to 200 over 1 s (out-sine), back and forth without end.
    static engine::Tween AddScaleTween(const engine::Ref<engine::Transform>& tr);
    /// The uniform local scale to `value` over 1 s (out-cubic), back and forth without end.
    static engine::Tween AddScaleTween(const engine::Ref<engine::Transform>& tr, float value);
    /// With s the x of `firstLocalScale`: the uniform scale to s / 1.25 over 0.1 s, then back to
    /// s over 0.75 s (out-elastic, amplitude 1). A non-uniform start ends uniform at s.
    static engine::Sequence DoWavyScale(const engine::Ref<engine::Transform>& tr,
                                        engine::Vector3 firstLocalScale);
    /// `DoWavyScale` back to the current local scale.
    static engine::Sequence AddWavyScaleTween(const engine::Ref<engine::Transform>& tr);
};

} // namespace game
