#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.f * kPi;

float Power(float t, int exponent) {
    float result = 1.f;
    for (int i = 0; i < exponent; ++i) result *= t;
    return result;
}

// The polynomial families (quad, cubic, quart) differ only by their exponent.
float InPower(float t, int exponent) {
    return Power(t, exponent);
}
float OutPower(float t, int exponent) {
    return 1.f - Power(1.f - t, exponent);
}
float InOutPower(float t, int exponent) {
    if (t < 0.5f) return Power(2.f, exponent - 1) * Power(t, exponent);
    return 1.f - Power(-2.f * t + 2.f, exponent) / 2.f;
}

float InBack(float t, float s) {
    return t * t * ((s + 1.f) * t - s);
}
float OutBack(float t, float s) {
    float u = t - 1.f;
    return 1.f + (s + 1.f) * u * u * u + s * u * u;
}
float InOutBack(float t, float s) {
    float s2 = s * 1.525f;
    float u = 2.f * t;
    if (u < 1.f) return u * u * ((s2 + 1.f) * u - s2) / 2.f;
    u -= 2.f;
    return (u * u * ((s2 + 1.f) * u + s2) + 2.f) / 2.f;
}

/// The oscillation of the elastic eases: amplitude times a sine whose phase makes the curve
/// meet its end points.
float ElasticSine(float x, float amplitude, float period) {
    amplitude = std::max(amplitude, 1.f);
    float shift = period / kTwoPi * std::asin(1.f / amplitude);
    return amplitude * std::sin((x - shift) * kTwoPi / period);
}
float InElastic(float t, float amplitude, float period) {
    period = period > 0.f ? period : 0.3f;
    float u = t - 1.f;
    return -std::pow(2.f, 10.f * u) * ElasticSine(u, amplitude, period);
}
float OutElastic(float t, float amplitude, float period) {
    period = period > 0.f ? period : 0.3f;
    return std::pow(2.f, -10.f * t) * ElasticSine(t, amplitude, period) + 1.f;
}
float InOutElastic(float t, float amplitude, float period) {
    period = period > 0.f ? period : 0.45f;
    float u = 2.f * t - 1.f;
    if (u < 0.f) return -std::pow(2.f, 10.f * u) * ElasticSine(u, amplitude, period) / 2.f;
    return std::pow(2.f, -10.f * u) * ElasticSine(u, amplitude, period) / 2.f + 1.f;
}

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1.f - OutBounce(1.f - t);
}
float InOutBounce(float t) {
    if (t < 0.5f) return (1.f - OutBounce(1.f - 2.f * t)) / 2.f;
    return (1.f + OutBounce(2.f * t - 1.f)) / 2.f;
}

} // namespace

float Ease::Evaluate(EaseType type, float t, float amplitude, float period) {
    // The end points are exact for every ease, whatever the float noise of the formulas.
    if (!(t > 0.f)) return 0.f;
    if (t >= 1.f) return 1.f;
    switch (type) {
    case EaseType::Linear:
        return t;
    case EaseType::InSine:
        return 1.f - std::cos(t * kPi / 2.f);
    case EaseType::OutSine:
        return std::sin(t * kPi / 2.f);
    case EaseType::InOutSine:
        return (1.f - std::cos(kPi * t)) / 2.f;
    case EaseType::InQuad:
        return InPower(t, 2);
    case EaseType::OutQuad:
        return OutPower(t, 2);
    case EaseType::InOutQuad:
        return InOutPower(t, 2);
    case EaseType::InCubic:
        return InPower(t, 3);
    case EaseType::OutCubic:
        return OutPower(t, 3);
    case EaseType::InOutCubic:
        return InOutPower(t, 3);
    case EaseType::InQuart:
        return InPower(t, 4);
    case EaseType::OutQuart:
        return OutPower(t, 4);
    case EaseType::InOutQuart:
        return InOutPower(t, 4);
    case EaseType::InBack:
        return InBack(t, amplitude);
    case EaseType::OutBack:
        return OutBack(t, amplitude);
    case EaseType::InOutBack:
        return InOutBack(t, amplitude);
    case EaseType::InElastic:
        return InElastic(t, amplitude, period);
    case EaseType::OutElastic:
        return OutElastic(t, amplitude, period);
    case EaseType::InOutElastic:
        return InOutElastic(t, amplitude, period);
    case EaseType::InBounce:
        return InBounce(t);
    case EaseType::OutBounce:
        return OutBounce(t);
    case EaseType::InOutBounce:
        return InOutBounce(t);
    }
    return t;
}

} // namespace engine
