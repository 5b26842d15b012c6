#pragma once

#include "engine/text/Culture.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// Integer types that are written as numbers (bool is written as "True" or "False").
template <class T>
concept NumericInteger = std::integral<T> && !std::same_as<T, bool>;

/// Numbers as text, written the way the game's texts expect them.
///
/// Formats (the part after ':' in a composite format item):
/// - "" or "G": integers in decimal; floating-point numbers as their shortest round-trip digits,
///   in scientific form ("1E+20", "1E-05") when the exponent is 17 or more (9 for float) or
///   below -4. "R" is the same for floating-point numbers. "G<n>": n significant digits.
/// - "D<n>": integers only, zero-padded to n digits ("D2": 7 → "07").
/// - "X<n>", "x<n>": integers only, hexadecimal (negative values in two's complement of their
///   type's width).
/// - "F<n>", "N<n>": n decimals (2 when omitted), correctly rounded; "N" groups thousands.
/// - Anything else is a custom pattern: '0' (digit or zero), '#' (digit if any), '.' (decimal
///   separator), ',' between digit placeholders (group thousands), "..." or '...' and '\x'
///   (literals); other characters are copied. Floating-point values are first rounded to 15
///   significant digits (7 for float), then rounded half away from zero to the pattern:
///   1.005 with "0.00" → "1.01".
class NumberText {
public:
    NumberText() = delete;

    /// The invariant text of the value: what "{0}" writes in the invariant culture.
    static std::string Invariant(double value);
    static std::string Invariant(float value);
    template <NumericInteger T> static std::string Invariant(T value) {
        return *Format(value, {}, Culture::Invariant());
    }

    /// The value written with `format` in `culture`; none when the format does not apply to the
    /// value ("D2" of a double) or is malformed.
    static std::optional<std::string> Format(double value, std::string_view format,
                                             const Culture& culture);
    static std::optional<std::string> Format(float value, std::string_view format,
                                             const Culture& culture);
    template <NumericInteger T>
    static std::optional<std::string> Format(T value, std::string_view format,
                                             const Culture& culture) {
        bool negative = false;
        if constexpr (std::is_signed_v<T>) negative = value < 0;
        const auto magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                        : static_cast<std::uint64_t>(value);
        return FormatInteger(negative, magnitude, sizeof(T) * 8, format, culture);
    }

    /// An integer given as sign and magnitude; `bits` is the width of its type, for the
    /// hexadecimal form of negative values.
    static std::optional<std::string> FormatInteger(bool negative, std::uint64_t magnitude,
                                                    int bits, std::string_view format,
                                                    const Culture& culture);

    /// Reads a decimal number: optional blanks around, a sign, digits with the culture's group
    /// separators, the culture's decimal separator, an exponent ("1.5E+3"), or "NaN",
    /// "Infinity", "-Infinity". Values beyond the range of a double read as infinities.
    static std::optional<double> ParseDouble(std::string_view text,
                                             const Culture& culture = Culture::Invariant());
    /// Reads a whole number: optional blanks around, a sign and decimal digits.
    static std::optional<std::int64_t> ParseInteger(std::string_view text);
};

} // namespace engine
