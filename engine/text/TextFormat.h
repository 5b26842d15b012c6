#pragma once

#include "engine/text/Culture.h"
#include "engine/text/DateTime.h"
#include "engine/text/NumberText.h"
#include "engine/text/TimeSpan.h"
#include "engine/text/Version.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

/// One value handed to a composite format. It refers to text it was given, so it lives only for
/// the length of the format call.
class FormatArgument {
public:
    FormatArgument(bool value) : value_(value) {}
    FormatArgument(char value) : value_(value) {}
    template <NumericInteger T> FormatArgument(T value) {
        if constexpr (std::is_signed_v<T>)
            value_ = Integer{value < 0, Magnitude(value), sizeof(T) * 8};
        else
            value_ = Integer{false, value, sizeof(T) * 8};
    }
    FormatArgument(float value) : value_(value) {}
    FormatArgument(double value) : value_(value) {}
    /// A null pointer is written as empty text.
    FormatArgument(const char* text) : value_(std::string_view(text ? text : "")) {}
    FormatArgument(std::string_view text) : value_(text) {}
    FormatArgument(const std::string& text) : value_(std::string_view(text)) {}
    FormatArgument(const DateTime& value) : value_(value) {}
    FormatArgument(TimeSpan value) : value_(value) {}
    FormatArgument(const Version& value) : value_(value) {}

    /// The text of the value with the item's format: numbers, dates and spans as their types
    /// read formats (NumberText, DateTime, TimeSpan); booleans as "True" or "False", text,
    /// characters and versions as they are, whatever the format. None when the format does not
    /// apply.
    std::optional<std::string> Format(std::string_view format, const Culture& culture) const;

private:
    struct Integer {
        bool negative;
        std::uint64_t magnitude;
        int bits;
    };
    template <class T> static std::uint64_t Magnitude(T value) {
        return value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                         : static_cast<std::uint64_t>(value);
    }

    std::variant<bool, char, Integer, float, double, std::string_view, DateTime, TimeSpan, Version>
        value_;
};

/// Composite formats: text with items "{index[,alignment][:format]}" replaced by the arguments,
/// "{{" and "}}" for literal braces. A positive alignment pads on the left to that many
/// characters, a negative one on the right. `Format("{0:D2}:{1:D2}", 5, 7)` gives "05:07",
/// `Format("{0:0.00}{1}", 1.5, "k")` gives "1.50k" (in a culture with a decimal point).
class TextFormat {
public:
    TextFormat() = delete;

    /// In the current culture.
    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        return FormatWith(Culture::Current(), format, args...);
    }
    template <class... Args>
    static std::string FormatInvariant(std::string_view format, const Args&... args) {
        return FormatWith(Culture::Invariant(), format, args...);
    }
    template <class... Args>
    static std::string FormatWith(const Culture& culture, std::string_view format,
                                  const Args&... args) {
        const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(args)...};
        return FormatList(culture, format, arguments);
    }

    /// A malformed format (an unmatched brace, a missing argument, an item format that does not
    /// apply) writes one engine-log error naming the format; the items that could not be filled
    /// are left as written.
    static std::string FormatList(const Culture& culture, std::string_view format,
                                  std::span<const FormatArgument> arguments);
    /// None when the format is malformed.
    static std::optional<std::string> TryFormatList(const Culture& culture, std::string_view format,
                                                    std::span<const FormatArgument> arguments);

    /// "True" or "False".
    static std::string_view BoolText(bool value) { return value ? "True" : "False"; }
};

} // namespace engine
