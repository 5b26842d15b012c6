#pragma once

#include "engine/input/InputSystem.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {

class Camera;

/// Measures of a set of fingers (see FingerFilter) in the current frame.
class TouchGestures {
public:
    TouchGestures() = delete;

    /// The average movement of the fingers in this frame, in reference pixels; (0, 0) without
    /// fingers.
    static Vector2 ScreenDelta(const std::vector<Touch>& fingers);
    /// The same average movement in world units, seen through `camera`: the main camera when
    /// empty, the screen overlay (one unit per reference pixel) when there is none.
    static Vector2 WorldDelta(const std::vector<Touch>& fingers, const Ref<Camera>& camera = {});
};

} // namespace engine
