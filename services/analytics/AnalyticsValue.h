#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace services {

/// A parameter value of an analytics event that keeps the exact type it was made from, so a
/// service can tell a 32-bit from a 64-bit or an unsigned number, or a float from a double.
/// Default-made (or from `nullptr`) it holds no value.
class AnalyticsValue {
public:
    enum class Type { Null, Bool, Int32, UInt32, Int64, UInt64, Float, Double, String };

    AnalyticsValue() = default;
    AnalyticsValue(std::nullptr_t) {}
    AnalyticsValue(bool value) : value_(value) {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) AnalyticsValue(T value) {
        if constexpr (sizeof(T) <= 4 && std::is_signed_v<T>)
            value_ = static_cast<std::int32_t>(value);
        else if constexpr (sizeof(T) <= 4)
            value_ = static_cast<std::uint32_t>(value);
        else if constexpr (std::is_signed_v<T>)
            value_ = static_cast<std::int64_t>(value);
        else
            value_ = static_cast<std::uint64_t>(value);
    }
    AnalyticsValue(float value) : value_(value) {}
    AnalyticsValue(double value) : value_(value) {}
    AnalyticsValue(std::string value) : value_(std::move(value)) {}
    AnalyticsValue(std::string_view value) : value_(std::string(value)) {}
    AnalyticsValue(const char* value) {
        if (value) value_ = std::string(value);
    }

    Type GetType() const { return static_cast<Type>(value_.index()); }
    bool IsNull() const { return GetType() == Type::Null; }

    /// The held value; the type must match.
    template <class T> const T& As() const { return std::get<T>(value_); }

    /// The value's default text form (truth values "True" and "False", numbers in the current
    /// culture); empty text for no value.
    std::string Text() const;

    bool operator==(const AnalyticsValue&) const = default;

private:
    // The order matches `Type`.
    std::variant<std::monostate, bool, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t,
                 float, double, std::string>
        value_;
};

} // namespace services
