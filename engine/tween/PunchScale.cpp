#include "engine/tween/PunchScale.h"

#include "engine/object/Transform.h"
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace engine {

Tween PunchScale(const Ref<Transform>& transform, Vector3 punch, float duration, int vibrato,
                 float elasticity) {
    if (!transform) return Tween::Scale(transform, Vector3::One(), duration);
    const auto start = std::make_shared<Vector3>(transform->LocalScale());
    const float swings = static_cast<float>(std::max(vibrato, 1));
    const float backward = std::clamp(elasticity, 0.f, 1.f);
    return Tween::To(
               [transform, start] {
                   *start = transform->LocalScale();
                   return 0.f;
               },
               [transform, start, punch, swings, backward](float progress) {
                   float wave = std::sin(progress * swings * 2.f * std::numbers::pi_v<float>);
                   if (wave < 0.f) wave *= backward;
                   const float strength = wave * (1.f - progress);
                   transform->SetLocalScale({start->x + punch.x * strength,
                                             start->y + punch.y * strength,
                                             start->z + punch.z * strength});
               },
               1.f, duration)
        .SetEase(EaseType::Linear)
        .SetTarget(transform);
}

} // namespace engine
