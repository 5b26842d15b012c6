#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>

namespace game {

/// Two 32-bit whole numbers: the mechanics' integer pointer offsets.
struct V2 {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    constexpr V2() = default;
    /// Each value truncated toward zero.
    constexpr V2(float x, float y)
        : X(static_cast<std::int32_t>(x)), Y(static_cast<std::int32_t>(y)) {}

    static const V2 Zero;
    static const V2 One;
    static const V2 Up;
    static const V2 Right;

    // Component by component (the product too), built through the float constructor.
    constexpr V2 operator+(V2 o) const {
        return {static_cast<float>(X + o.X), static_cast<float>(Y + o.Y)};
    }
    constexpr V2 operator-(V2 o) const {
        return {static_cast<float>(X - o.X), static_cast<float>(Y - o.Y)};
    }
    constexpr V2 operator*(V2 o) const {
        return {static_cast<float>(X * o.X), static_cast<float>(Y * o.Y)};
    }
    constexpr bool operator==(const V2&) const = default;

    constexpr operator engine::Vector2() const {
        return {static_cast<float>(X), static_cast<float>(Y)};
    }
    /// (X, Y, 0).
    constexpr operator engine::Vector3() const {
        return {static_cast<float>(X), static_cast<float>(Y), 0.f};
    }

    /// "(X, Y)", for example "(0, 100)".
    std::string ToString() const;
};

inline constexpr V2 V2::Zero{0.f, 0.f};
inline constexpr V2 V2::One{1.f, 1.f};
inline constexpr V2 V2::Up{0.f, 1.f};
inline constexpr V2 V2::Right{1.f, 0.f};

} // namespace game
