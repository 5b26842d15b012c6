#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

/// Punches the local scale towards scale + `punch` and lets it swing back to where it started,
/// `vibrato` swings over `duration`, each smaller than the one before. `elasticity` (0..1) is how
/// far each swing goes past the start the other way: 0 never below it, 1 as far as forward.
/// The scale is read when the punch starts and reached again at its end.
Tween PunchScale(const Ref<Transform>& transform, Vector3 punch, float duration, int vibrato,
                 float elasticity);

} // namespace engine
