#pragma once

#include <cstdint>
#include <string>

namespace game {

/// Three 32-bit whole numbers.
struct V3 {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Z = 0;

    constexpr V3() = default;
    constexpr V3(std::int32_t x, std::int32_t y, std::int32_t z) : X(x), Y(y), Z(z) {}

    static const V3 Zero;
    static const V3 One;
    static const V3 Up;
    static const V3 Left;
    static const V3 Right;

    // Component by component, the product too.
    constexpr V3 operator+(V3 o) const { return {X + o.X, Y + o.Y, Z + o.Z}; }
    constexpr V3 operator-(V3 o) const { return {X - o.X, Y - o.Y, Z - o.Z}; }
    constexpr V3 operator*(V3 o) const { return {X * o.X, Y * o.Y, Z * o.Z}; }
    constexpr bool operator==(const V3&) const = default;

    /// "(X, Y, Z)".
    std::string ToString() const;
};

inline constexpr V3 V3::Zero{0, 0, 0};
inline constexpr V3 V3::One{1, 1, 1};
inline constexpr V3 V3::Up{0, 1, 0};
inline constexpr V3 V3::Left{-1, 0, 0};
inline constexpr V3 V3::Right{1, 0, 0};

} // namespace game
