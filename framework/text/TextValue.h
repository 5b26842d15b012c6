#pragma once

#include "engine/application/Application.h"
#include "engine/text/TextFormat.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace framework {

/// The names of the engine's enumerations that framework lines write; a value without a name
/// writes its number.
std::string EnumName(engine::NetworkReachability reachability);

/// A value as log lines and formats write it: text as is, truth values as "True" and "False",
/// numbers in their default text form, enumerations by name (an `EnumName` overload must exist
/// for the type), and an absent value (null text, `nullptr`, an empty optional) as empty text.
/// Owns its text, so it can be kept (unlike the engine's format arguments).
class TextValue {
public:
    TextValue() = default;
    TextValue(std::nullptr_t) {}
    TextValue(const char* text) {
        if (text) value_ = std::string(text);
    }
    TextValue(std::string text) : value_(std::move(text)) {}
    TextValue(std::string_view text) : value_(std::string(text)) {}
    TextValue(char character) : value_(character) {}
    TextValue(bool value) : value_(value) {}
    TextValue(double value) : value_(value) {}
    TextValue(float value) : value_(value) {}
    template <engine::NumericInteger T>
    requires(!std::same_as<T, char>) TextValue(T value) {
        if constexpr (std::is_signed_v<T>)
            value_ = static_cast<std::int64_t>(value);
        else
            value_ = static_cast<std::uint64_t>(value);
    }
    template <class E>
    requires std::is_enum_v<E> TextValue(E value) : value_(EnumName(value)) {}
    template <class T> TextValue(const std::optional<T>& value) {
        if (value) *this = TextValue(*value);
    }

    /// The default text form in the current culture.
    std::string Text() const;
    /// The value as an argument of the engine's composite formats; valid while this value lives.
    engine::FormatArgument Argument() const;

    /// `format` ("{0}" items, see `engine::TextFormat`) over the values, in the current culture.
    static std::string Format(std::string_view format, const std::vector<TextValue>& values);

private:
    std::variant<std::monostate, std::string, char, bool, std::int64_t, std::uint64_t, double,
                 float>
        value_;
};

} // namespace framework
