#pragma once

#include <cstdint>
#include <optional>

namespace services {

/// The platform's predefined vibration effect ids.
enum class VibrationEffectConstants : std::int32_t {
    EFFECT_CLICK = 0,
    EFFECT_DOUBLE_CLICK = 1,
    EFFECT_TICK = 2,
    EFFECT_HEAVY_CLICK = 5,
};

/// The platform's view haptic feedback constants.
enum class HapticFeedbackConstants : std::int32_t {
    LONG_PRESS = 0,
    VIRTUAL_KEY = 1,
    CONTEXT_CLICK = 2,
    KEYBOARD_PRESS = 3,
    KEYBOARD_TAP = 3,
    CLOCK_TICK = 4,
    KEYBOARD_RELEASE = 7,
    VIRTUAL_KEY_RELEASE = 8,
    TEXT_HANDLE_MOVE = 9,
    GESTURE_START = 12,
    GESTURE_END = 13,
    CONFIRM = 16,
    REJECT = 17,
};

/// The platform's composition primitives.
enum class VibrationEffectCompositionConstants : std::int32_t {
    PRIMITIVE_CLICK = 1,
    PRIMITIVE_THUD = 2,
    PRIMITIVE_SPIN = 3,
    PRIMITIVE_QUICK_RISE = 4,
    PRIMITIVE_SLOW_RISE = 5,
    PRIMITIVE_QUICK_FALL = 6,
    PRIMITIVE_TICK = 7,
    PRIMITIVE_LOW_TICK = 8,
};

/// One step of a composed effect; a delay is sent only with a scale.
struct CompositeVibration {
    VibrationEffectCompositionConstants PrimitiveID =
        VibrationEffectCompositionConstants::PRIMITIVE_CLICK;
    std::optional<float> scale;
    /// Milliseconds.
    std::optional<std::int32_t> delay;
};

} // namespace services
