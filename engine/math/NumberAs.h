#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

namespace engine {

/// `value` as a `T` when `T` can hold it: for an integer type a whole number within its range,
/// for a floating type a finite number within its range (rounded to the nearest). Empty
/// otherwise: NaN, infinities, out-of-range values and, for integers, fractions. A plain cast of
/// such a value to an integer is undefined, so data from outside goes through here first.
template <class T> std::optional<T> NumberAs(double value) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    if (!std::isfinite(value)) return std::nullopt;
    if constexpr (std::is_integral_v<T>) {
        // Both bounds are powers of two, so they are exact in a double: [min, 2^digits).
        constexpr double lowest = static_cast<double>(std::numeric_limits<T>::min());
        const double end = std::ldexp(1.0, std::numeric_limits<T>::digits);
        if (value < lowest || value >= end || std::trunc(value) != value) return std::nullopt;
    } else {
        if (std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max()))
            return std::nullopt;
    }
    return static_cast<T>(value);
}

} // namespace engine
