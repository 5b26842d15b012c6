#pragma once

namespace engine {

/// The shape of a tween's progress over one cycle. Each family comes in, out and in-out
/// forms: "in" starts slowly, "out" ends slowly, "in-out" does both.
enum class EaseType {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Easing curves: pure functions from the time fraction of a cycle to its value fraction.
class Ease {
public:
    /// The ease of every tween that sets none: out-quad, quick at first and settling gently.
    /// Sequences are linear unless they set an ease.
    static constexpr EaseType kDefault = EaseType::OutQuad;
    /// The overshoot of back eases and the amplitude of elastic eases when none is given.
    static constexpr float kDefaultAmplitude = 1.70158f;

    /// The eased fraction at time fraction `t` (clamped to 0..1; not-a-number reads as 0).
    /// Every ease answers exactly 0 at 0 and 1 at 1; back and elastic eases leave 0..1 in
    /// between. `amplitude` is the overshoot of back eases and the amplitude of elastic ones
    /// (elastic takes values below 1 as 1). `period` is the elastic oscillation period as a
    /// fraction of the cycle; 0 means the default, 0.3 (0.45 for in-out). Other eases ignore
    /// both.
    static float Evaluate(EaseType type, float t, float amplitude = kDefaultAmplitude,
                          float period = 0.f);
};

} // namespace engine
