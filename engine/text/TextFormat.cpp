#include "engine/text/TextFormat.h"

#include "engine/log/EngineLog.h"

namespace engine {

namespace {

template <class... Handlers> struct Overloaded : Handlers... { using Handlers::operator()...; };
template <class... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;

/// Characters as a reader counts them: UTF-8 code points.
size_t CodePoints(std::string_view text) {
    size_t count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

struct Composite {
    std::string text;
    /// The first problem met; empty when the format was well formed.
    std::string error;
};

/// Fills the items of `format`; an item that cannot be filled is copied as written.
Composite Compose(const Culture& culture, std::string_view format,
                  std::span<const FormatArgument> arguments) {
    Composite result;
    auto fail = [&](std::string problem) {
        if (result.error.empty()) result.error = std::move(problem);
    };
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                result.text += '}';
                i += 2;
            } else {
                fail("unmatched '}' at " + std::to_string(i));
                result.text += '}';
                ++i;
            }
            continue;
        }
        if (c != '{') {
            result.text += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            result.text += '{';
            i += 2;
            continue;
        }
        const auto close = format.find('}', i);
        if (close == std::string_view::npos) {
            fail("unclosed item at " + std::to_string(i));
            result.text.append(format.substr(i));
            break;
        }
        const auto item = format.substr(i + 1, close - i - 1);
        const auto written = format.substr(i, close - i + 1);
        i = close + 1;

        const auto colon = item.find(':');
        const auto itemFormat =
            colon == std::string_view::npos ? std::string_view{} : item.substr(colon + 1);
        auto head = item.substr(0, colon);
        size_t pos = 0;
        size_t index = 0;
        const size_t indexStart = pos;
        while (pos < head.size() && head[pos] >= '0' && head[pos] <= '9' && pos < 7)
            index = index * 10 + static_cast<size_t>(head[pos++] - '0');
        const bool hasIndex = pos > indexStart;
        while (pos < head.size() && IsBlank(head[pos])) ++pos;
        long alignment = 0;
        bool wellFormed = hasIndex;
        if (wellFormed && pos < head.size() && head[pos] == ',') {
            ++pos;
            while (pos < head.size() && IsBlank(head[pos])) ++pos;
            const bool left = pos < head.size() && head[pos] == '-';
            if (left) ++pos;
            const size_t widthStart = pos;
            while (pos < head.size() && head[pos] >= '0' && head[pos] <= '9' &&
                   pos - widthStart < 6)
                alignment = alignment * 10 + (head[pos++] - '0');
            wellFormed = pos > widthStart;
            if (left) alignment = -alignment;
            while (pos < head.size() && IsBlank(head[pos])) ++pos;
        }
        if (!wellFormed || pos != head.size()) {
            fail("malformed item '" + std::string(written) + "'");
            result.text += written;
            continue;
        }
        if (index >= arguments.size()) {
            fail("item '" + std::string(written) + "' has no argument");
            result.text += written;
            continue;
        }
        auto value = arguments[index].Format(itemFormat, culture);
        if (!value) {
            fail("format '" + std::string(itemFormat) + "' does not apply to argument " +
                 std::to_string(index));
            result.text += written;
            continue;
        }
        const auto width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        const size_t length = CodePoints(*value);
        const std::string padding(width > length ? width - length : 0, ' ');
        result.text += alignment < 0 ? *value + padding : padding + *value;
    }
    return result;
}

} // namespace

std::optional<std::string> FormatArgument::Format(std::string_view format,
                                                  const Culture& culture) const {
    return std::visit(
        Overloaded{
            [](bool value) -> std::optional<std::string> {
                return std::string(TextFormat::BoolText(value));
            },
            [](char value) -> std::optional<std::string> { return std::string(1, value); },
            [&](const Integer& value) {
                return NumberText::FormatInteger(value.negative, value.magnitude, value.bits,
                                                 format, culture);
            },
            [&](float value) { return NumberText::Format(value, format, culture); },
            [&](double value) { return NumberText::Format(value, format, culture); },
            [](std::string_view value) -> std::optional<std::string> { return std::string(value); },
            [&](const DateTime& value) { return value.Format(format, culture); },
            [&](TimeSpan value) { return value.Format(format, culture); },
            [](const Version& value) -> std::optional<std::string> { return value.ToString(); },
        },
        value_);
}

std::string TextFormat::FormatList(const Culture& culture, std::string_view format,
                                   std::span<const FormatArgument> arguments) {
    auto result = Compose(culture, format, arguments);
    if (!result.error.empty())
        EngineLog::Error("Text format '" + std::string(format) + "': " + result.error);
    return std::move(result.text);
}

std::optional<std::string> TextFormat::TryFormatList(const Culture& culture,
                                                     std::string_view format,
                                                     std::span<const FormatArgument> arguments) {
    auto result = Compose(culture, format, arguments);
    if (!result.error.empty()) return std::nullopt;
    return std::move(result.text);
}

} // namespace engine
