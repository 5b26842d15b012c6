#pragma once

#include "engine/math/Vector3.h"

namespace engine {

/// A rotation. Euler angles are in degrees, applied about z, then x, then y.
struct Quaternion {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;
    float w = 1.f;

    static Quaternion Identity() { return {}; }
    static Quaternion FromEuler(Vector3 degrees);
    Vector3 ToEuler() const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion operator*(const Quaternion& o) const;
    Vector3 Rotate(Vector3 v) const;
    bool operator==(const Quaternion&) const = default;
};

} // namespace engine
