#include "engine/text/TimeSpan.h"

#include "engine/text/TrimBlanks.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

TimeSpan FromUnits(double value, double ticksPerUnit) {
    const double ticks = std::round(value * ticksPerUnit);
    if (std::isnan(ticks)) return {};
    // 2^63 is the first double beyond the tick range.
    if (ticks >= 9223372036854775808.0) return TimeSpan::MaxValue();
    if (ticks < -9223372036854775808.0) return TimeSpan::MinValue();
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

std::string TwoDigits(std::uint64_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

/// The span as unsigned parts, so the smallest span has a magnitude too.
struct SpanParts {
    bool negative;
    std::uint64_t days, hours, minutes, seconds, fraction;
};

SpanParts Split(std::int64_t ticks) {
    const bool negative = ticks < 0;
    const auto magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(ticks)
                                    : static_cast<std::uint64_t>(ticks);
    const std::uint64_t second = TimeSpan::kTicksPerSecond;
    return {negative,
            magnitude / TimeSpan::kTicksPerDay,
            magnitude / TimeSpan::kTicksPerHour % 24,
            magnitude / TimeSpan::kTicksPerMinute % 60,
            magnitude / second % 60,
            magnitude % second};
}

std::string SevenDigits(std::uint64_t fraction) {
    auto digits = std::to_string(fraction);
    digits.insert(0, 7 - digits.size(), '0');
    return digits;
}

/// Reads decimal digits at the front of `text`; none when there are none or they overflow.
std::optional<std::uint64_t> TakeNumber(std::string_view& text, size_t maxDigits = 20) {
    size_t length = 0;
    while (length < text.size() && length < maxDigits && text[length] >= '0' && text[length] <= '9')
        ++length;
    std::uint64_t value = 0;
    if (length == 0 || std::from_chars(text.data(), text.data() + length, value).ec != std::errc{})
        return std::nullopt;
    text.remove_prefix(length);
    return value;
}

bool TakeChar(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

} // namespace

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, static_cast<double>(kTicksPerDay));
}

TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, static_cast<double>(kTicksPerHour));
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, static_cast<double>(kTicksPerMinute));
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, static_cast<double>(kTicksPerSecond));
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, static_cast<double>(kTicksPerMillisecond));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(ticks_, other.ticks_, &sum))
        return other.ticks_ > 0 ? MaxValue() : MinValue();
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &difference))
        return other.ticks_ < 0 ? MaxValue() : MinValue();
    return TimeSpan(difference);
}

TimeSpan TimeSpan::operator-() const {
    return TimeSpan() - *this;
}

std::optional<std::string> TimeSpan::Format(std::string_view format, const Culture& culture) const {
    const auto parts = Split(ticks_);
    std::string text = parts.negative ? "-" : "";
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        if (parts.days > 0) text += std::to_string(parts.days) + ".";
        text += TwoDigits(parts.hours) + ":" + TwoDigits(parts.minutes) + ":" +
                TwoDigits(parts.seconds);
        if (parts.fraction > 0) text += "." + SevenDigits(parts.fraction);
        return text;
    }
    if (format == "g") {
        if (parts.days > 0) text += std::to_string(parts.days) + ":";
        text += std::to_string(parts.hours) + ":" + TwoDigits(parts.minutes) + ":" +
                TwoDigits(parts.seconds);
        if (parts.fraction > 0) {
            auto digits = SevenDigits(parts.fraction);
            digits.erase(digits.find_last_not_of('0') + 1);
            text += culture.decimalSeparator + digits;
        }
        return text;
    }
    if (format == "G") {
        return text + std::to_string(parts.days) + ":" + TwoDigits(parts.hours) + ":" +
               TwoDigits(parts.minutes) + ":" + TwoDigits(parts.seconds) +
               culture.decimalSeparator + SevenDigits(parts.fraction);
    }
    return std::nullopt;
}

std::string TimeSpan::ToString() const {
    return *Format("c");
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    text = TrimBlanks(text);
    const bool negative = TakeChar(text, '-');
    const auto first = TakeNumber(text);
    if (!first) return std::nullopt;
    std::uint64_t days = 0;
    std::uint64_t hours = 0;
    std::uint64_t minutes = 0;
    std::uint64_t seconds = 0;
    std::uint64_t fraction = 0;
    if (text.empty()) {
        days = *first;
    } else {
        if (TakeChar(text, '.')) {
            days = *first;
            const auto h = TakeNumber(text);
            if (!h) return std::nullopt;
            hours = *h;
        } else {
            hours = *first;
        }
        const auto m = TakeChar(text, ':') ? TakeNumber(text) : std::nullopt;
        if (!m) return std::nullopt;
        minutes = *m;
        if (TakeChar(text, ':')) {
            const auto s = TakeNumber(text);
            if (!s) return std::nullopt;
            seconds = *s;
            if (TakeChar(text, '.')) {
                const auto before = text.size();
                const auto f = TakeNumber(text, 7);
                if (!f) return std::nullopt;
                fraction = *f;
                for (auto digits = before - text.size(); digits < 7; ++digits) fraction *= 10;
            }
        }
        if (!text.empty() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    }
    const std::uint64_t limit = std::numeric_limits<std::int64_t>::max();
    if (days > limit / kTicksPerDay) return std::nullopt;
    const std::uint64_t magnitude = days * kTicksPerDay + hours * kTicksPerHour +
                                    minutes * kTicksPerMinute + seconds * kTicksPerSecond +
                                    fraction;
    // The smallest span has one tick more than the largest.
    if (magnitude > limit + (negative ? 1 : 0)) return std::nullopt;
    return TimeSpan(negative ? static_cast<std::int64_t>(std::uint64_t{0} - magnitude)
                             : static_cast<std::int64_t>(magnitude));
}

} // namespace engine
