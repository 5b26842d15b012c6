#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
constexpr float kRadToDeg = 180.f / std::numbers::pi_v<float>;

Quaternion AxisAngle(Vector3 axis, float radians) {
    float s = std::sin(radians * 0.5f);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(radians * 0.5f)};
}

float NormalizeDegrees(float degrees) {
    float d = std::fmod(degrees, 360.f);
    if (d < 0.f) d += 360.f;
    // Snap float noise so that an exact 360 reads back as 0.
    if (d > 359.9999f) d = 0.f;
    return d;
}
} // namespace

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Quaternion Quaternion::FromEuler(Vector3 degrees) {
    Quaternion qx = AxisAngle({1, 0, 0}, degrees.x * kDegToRad);
    Quaternion qy = AxisAngle({0, 1, 0}, degrees.y * kDegToRad);
    Quaternion qz = AxisAngle({0, 0, 1}, degrees.z * kDegToRad);
    return qy * qx * qz;
}

Vector3 Quaternion::ToEuler() const {
    // Inverse of FromEuler's y * x * z order.
    float sinX = 2.f * (w * x - y * z);
    sinX = std::clamp(sinX, -1.f, 1.f);
    float ex = std::asin(sinX);
    float ey = 0.f;
    float ez = 0.f;
    if (std::fabs(sinX) < 0.9999f) {
        ey = std::atan2(2.f * (x * z + w * y), 1.f - 2.f * (x * x + y * y));
        ez = std::atan2(2.f * (x * y + w * z), 1.f - 2.f * (x * x + z * z));
    } else {
        ey = std::atan2(-2.f * (x * z - w * y), 1.f - 2.f * (y * y + z * z));
    }
    return {NormalizeDegrees(ex * kRadToDeg), NormalizeDegrees(ey * kRadToDeg),
            NormalizeDegrees(ez * kRadToDeg)};
}

Vector3 Quaternion::Rotate(Vector3 v) const {
    Quaternion p{v.x, v.y, v.z, 0.f};
    Quaternion r = (*this) * p * Inverse();
    return {r.x, r.y, r.z};
}

} // namespace engine
