#include "engine/text/DateTime.h"

#include "engine/text/TrimBlanks.h"
#include "engine/time/WallClock.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <chrono>
#include <vector>

namespace engine {

namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year{1} / chrono::January / 1;

std::atomic<std::int64_t> clockOffsetTicks{0};

chrono::year_month_day CalendarDate(std::int64_t ticks) {
    return chrono::year_month_day{kFirstDay + chrono::days{ticks / TimeSpan::kTicksPerDay}};
}

/// Ticks the device's time zone is ahead of UTC at the UTC moment.
std::int64_t LocalOffsetTicks(std::int64_t utcTicks) {
    const auto sinceEpoch = chrono::seconds((utcTicks - DateTime::kUnixEpochTicks) /
                                            TimeSpan::kTicksPerSecond);
    return WallClock::UtcOffsetAt(chrono::sys_seconds(sinceEpoch)).count() *
           TimeSpan::kTicksPerSecond;
}

std::int64_t ClampTicks(std::int64_t ticks) {
    return std::clamp<std::int64_t>(ticks, 0, DateTime::kMaxTicks);
}

std::string Padded(std::int64_t value, int digits) {
    auto text = std::to_string(value);
    if (static_cast<int>(text.size()) < digits) text.insert(0, digits - text.size(), '0');
    return text;
}

/// The pattern a standard format stands for; none for other single letters, the format itself
/// when it is a custom pattern.
std::optional<std::string> PatternOf(std::string_view format, const Culture& culture) {
    if (format.empty()) format = "G";
    if (format.size() != 1) return std::string(format);
    switch (format.front()) {
    case 'd':
        return culture.shortDatePattern;
    case 't':
        return culture.shortTimePattern;
    case 'T':
        return culture.longTimePattern;
    case 'g':
        return culture.shortDatePattern + " " + culture.shortTimePattern;
    case 'G':
        return culture.shortDatePattern + " " + culture.longTimePattern;
    case 'o':
    case 'O':
        return std::string("yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK");
    case 's':
        return std::string("yyyy'-'MM'-'dd'T'HH':'mm':'ss");
    case 'u':
        return std::string("yyyy'-'MM'-'dd HH':'mm':'ss'Z'");
    default:
        return std::nullopt;
    }
}

/// One element of a date pattern: a run of one specifier letter, or literal text.
struct DateToken {
    char letter = 0; ///< 0 for literal text.
    int count = 0;
    std::string literal;
};

constexpr std::string_view kSpecifiers = "yMdHhmsfFtK";

std::vector<DateToken> TokenizeDatePattern(std::string_view pattern) {
    std::vector<DateToken> tokens;
    auto addLiteral = [&](std::string_view text) {
        if (tokens.empty() || tokens.back().letter != 0) tokens.push_back({});
        tokens.back().literal += text;
    };
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '\'' || c == '"') {
            const auto end = pattern.find(c, i + 1);
            const auto stop = end == std::string_view::npos ? pattern.size() : end;
            addLiteral(pattern.substr(i + 1, stop - i - 1));
            i = stop;
        } else if (c == '\\') {
            if (i + 1 < pattern.size()) addLiteral(pattern.substr(++i, 1));
        } else if (c == '%') {
            // "%d" is the one-letter custom pattern "d".
        } else if (kSpecifiers.find(c) != std::string_view::npos) {
            int count = 1;
            while (i + 1 < pattern.size() && pattern[i + 1] == c) {
                ++count;
                ++i;
            }
            tokens.push_back({c, count, {}});
        } else {
            addLiteral(pattern.substr(i, 1));
        }
    }
    return tokens;
}

/// The offset text of "K" for a local date-time: +hh:mm or -hh:mm.
std::string OffsetText(std::int64_t offsetTicks) {
    const bool negative = offsetTicks < 0;
    const auto minutes = (negative ? -offsetTicks : offsetTicks) / TimeSpan::kTicksPerMinute;
    return (negative ? "-" : "+") + Padded(minutes / 60, 2) + ":" + Padded(minutes % 60, 2);
}

/// Reads between `minDigits` and `maxDigits` decimal digits from the front of `text`.
std::optional<int> TakeDigits(std::string_view& text, int minDigits, int maxDigits) {
    int length = 0;
    while (length < maxDigits && length < static_cast<int>(text.size()) && text[length] >= '0' &&
           text[length] <= '9')
        ++length;
    if (length < minDigits) return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + length, value);
    text.remove_prefix(length);
    return value;
}

bool TakeText(std::string_view& text, std::string_view expected, bool ignoreCase = false) {
    if (text.size() < expected.size()) return false;
    for (size_t i = 0; i < expected.size(); ++i) {
        const char a = text[i];
        const char b = expected[i];
        if (a != b && !(ignoreCase && std::tolower(static_cast<unsigned char>(a)) ==
                                          std::tolower(static_cast<unsigned char>(b))))
            return false;
    }
    text.remove_prefix(expected.size());
    return true;
}

} // namespace

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
    return DateTime(ticks, kind);
}

std::optional<DateTime> DateTime::FromParts(const DateParts& parts, DateTimeKind kind) {
    auto inRange = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!inRange(parts.year, 1, 9999) || !inRange(parts.month, 1, 12) ||
        !inRange(parts.day, 1, 31) || !inRange(parts.hour, 0, 23) ||
        !inRange(parts.minute, 0, 59) || !inRange(parts.second, 0, 59) ||
        !inRange(parts.millisecond, 0, 999))
        return std::nullopt;
    const chrono::year_month_day date{chrono::year{parts.year},
                                      chrono::month{static_cast<unsigned>(parts.month)},
                                      chrono::day{static_cast<unsigned>(parts.day)}};
    if (!date.ok()) return std::nullopt;
    const std::int64_t days = (chrono::sys_days{date} - kFirstDay).count();
    return DateTime(days * TimeSpan::kTicksPerDay + parts.hour * TimeSpan::kTicksPerHour +
                        parts.minute * TimeSpan::kTicksPerMinute +
                        parts.second * TimeSpan::kTicksPerSecond +
                        parts.millisecond * TimeSpan::kTicksPerMillisecond,
                    kind);
}

DateTime DateTime::UtcNow() {
    const auto sinceEpoch =
        chrono::duration_cast<chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
            WallClock::UtcNow().time_since_epoch());
    return {ClampTicks(kUnixEpochTicks + sinceEpoch.count() + clockOffsetTicks.load()),
            DateTimeKind::Utc};
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

void DateTime::SetClockOffset(TimeSpan offset) {
    clockOffsetTicks.store(offset.Ticks());
}

TimeSpan DateTime::ClockOffset() {
    return TimeSpan(clockOffsetTicks.load());
}

std::optional<DateTime> DateTime::FromFileTimeUtc(std::int64_t fileTime) {
    if (fileTime < 0 || fileTime > kMaxTicks - kFileTimeEpochTicks) return std::nullopt;
    return DateTime(fileTime + kFileTimeEpochTicks, DateTimeKind::Utc);
}

std::optional<DateTime> DateTime::FromFileTime(std::int64_t fileTime) {
    const auto utc = FromFileTimeUtc(fileTime);
    if (!utc) return std::nullopt;
    return utc->ToLocalTime();
}

std::optional<std::int64_t> DateTime::ToFileTimeUtc() const {
    const auto ticks = kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_;
    if (ticks < kFileTimeEpochTicks) return std::nullopt;
    return ticks - kFileTimeEpochTicks;
}

std::optional<std::int64_t> DateTime::ToFileTime() const {
    return ToUniversalTime().ToFileTimeUtc();
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The offset is looked up at the moment itself, so a wall-clock time just after a
    // daylight-saving change takes the new offset.
    auto utc = ticks_ - LocalOffsetTicks(ticks_);
    utc = ticks_ - LocalOffsetTicks(utc);
    return {ClampTicks(utc), DateTimeKind::Utc};
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return {ClampTicks(ticks_ + LocalOffsetTicks(ticks_)), DateTimeKind::Local};
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(ticks_).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks_).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks_).day()));
}

engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return {ticks_ - ticks_ % TimeSpan::kTicksPerDay, kind_};
}

DateTime DateTime::operator+(TimeSpan span) const {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(ticks_, span.Ticks(), &sum)) sum = span.Ticks() > 0 ? kMaxTicks : 0;
    return {ClampTicks(sum), kind_};
}

DateTime DateTime::operator-(TimeSpan span) const {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(ticks_, span.Ticks(), &difference))
        difference = span.Ticks() < 0 ? kMaxTicks : 0;
    return {ClampTicks(difference), kind_};
}

std::optional<std::string> DateTime::Format(std::string_view format, const Culture& culture) const {
    const auto pattern = PatternOf(format, culture);
    if (!pattern) return std::nullopt;
    const auto date = CalendarDate(ticks_);
    const int year = static_cast<int>(date.year());
    const auto fraction = ticks_ % TimeSpan::kTicksPerSecond;
    std::string text;
    for (const auto& token : TokenizeDatePattern(*pattern)) {
        const int two = std::min(token.count, 2);
        switch (token.letter) {
        case 0:
            text += token.literal;
            break;
        case 'y':
            text += token.count <= 2 ? Padded(year % 100, token.count) : Padded(year, token.count);
            break;
        case 'M':
            if (token.count > 2) return std::nullopt;
            text += Padded(static_cast<unsigned>(date.month()), token.count);
            break;
        case 'd':
            if (token.count > 2) return std::nullopt;
            text += Padded(static_cast<unsigned>(date.day()), token.count);
            break;
        case 'H':
            text += Padded(Hour(), two);
            break;
        case 'h':
            text += Padded(Hour() % 12 == 0 ? 12 : Hour() % 12, two);
            break;
        case 'm':
            text += Padded(Minute(), two);
            break;
        case 's':
            text += Padded(Second(), two);
            break;
        case 'f':
        case 'F': {
            if (token.count > 7) return std::nullopt;
            auto digits = Padded(fraction, 7).substr(0, token.count);
            if (token.letter == 'F') {
                digits.erase(digits.find_last_not_of('0') + 1);
                // An empty fraction takes its point with it.
                if (digits.empty() && !text.empty() && text.back() == '.') text.pop_back();
            }
            text += digits;
            break;
        }
        case 't': {
            const auto& designator = Hour() < 12 ? culture.amDesignator : culture.pmDesignator;
            text += token.count == 1 ? designator.substr(0, 1) : designator;
            break;
        }
        case 'K':
            if (kind_ == DateTimeKind::Utc)
                text += "Z";
            else if (kind_ == DateTimeKind::Local)
                text += OffsetText(LocalOffsetTicks(ToUniversalTime().ticks_));
            break;
        }
    }
    return text;
}

std::string DateTime::ToString() const {
    return *Format("G", Culture::Current());
}

std::string DateTime::ToInvariantString() const {
    return *Format("G", Culture::Invariant());
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format,
                                             const Culture& culture) {
    const auto pattern = PatternOf(format, culture);
    if (!pattern) return std::nullopt;
    DateParts parts;
    std::int64_t fraction = 0;
    int hour12 = -1;
    std::optional<bool> afternoon;
    std::optional<std::int64_t> offsetTicks;
    bool utc = false;
    for (const auto& token : TokenizeDatePattern(*pattern)) {
        const bool oneOrTwo = token.count == 1;
        std::optional<int> value;
        switch (token.letter) {
        case 0:
            if (!TakeText(text, token.literal)) return std::nullopt;
            continue;
        case 'y':
            if (token.count <= 2) {
                value = TakeDigits(text, token.count, 2);
                if (value) parts.year = *value + (*value < 50 ? 2000 : 1900);
            } else {
                value = TakeDigits(text, token.count, std::max(4, token.count));
                if (value) parts.year = *value;
            }
            break;
        case 'M':
        case 'd':
        case 'H':
        case 'h':
        case 'm':
        case 's':
            if (token.count > 2 && (token.letter == 'M' || token.letter == 'd'))
                return std::nullopt;
            value = TakeDigits(text, oneOrTwo ? 1 : 2, 2);
            if (!value) return std::nullopt;
            switch (token.letter) {
            case 'M':
                parts.month = *value;
                break;
            case 'd':
                parts.day = *value;
                break;
            case 'H':
                parts.hour = *value;
                break;
            case 'h':
                hour12 = *value;
                break;
            case 'm':
                parts.minute = *value;
                break;
            default:
                parts.second = *value;
                break;
            }
            break;
        case 'f':
        case 'F': {
            if (token.count > 7) return std::nullopt;
            const auto before = text.size();
            value = TakeDigits(text, token.letter == 'f' ? token.count : 0, token.count);
            if (value) {
                fraction = *value;
                for (auto digits = before - text.size(); digits < 7; ++digits) fraction *= 10;
            }
            break;
        }
        case 't': {
            auto designator = [&](const std::string& name) {
                return token.count == 1 ? name.substr(0, 1) : name;
            };
            if (TakeText(text, designator(culture.amDesignator), true))
                afternoon = false;
            else if (TakeText(text, designator(culture.pmDesignator), true))
                afternoon = true;
            else
                return std::nullopt;
            continue;
        }
        case 'K':
            if (TakeText(text, "Z", true)) {
                utc = true;
            } else if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
                const bool negative = text.front() == '-';
                text.remove_prefix(1);
                const auto hours = TakeDigits(text, 2, 2);
                const auto minutes =
                    hours && TakeText(text, ":") ? TakeDigits(text, 2, 2) : std::nullopt;
                if (!minutes || *hours > 14 || *minutes > 59) return std::nullopt;
                const auto ticks =
                    *hours * TimeSpan::kTicksPerHour + *minutes * TimeSpan::kTicksPerMinute;
                offsetTicks = negative ? -ticks : ticks;
            }
            continue;
        }
        if (!value) return std::nullopt;
    }
    if (!text.empty()) return std::nullopt;
    if (hour12 >= 0) {
        if (hour12 < 1 || hour12 > 12) return std::nullopt;
        parts.hour = hour12 % 12 + (afternoon.value_or(false) ? 12 : 0);
    } else if (afternoon && *afternoon && parts.hour < 12) {
        parts.hour += 12;
    }
    const auto kind = utc ? DateTimeKind::Utc : DateTimeKind::Unspecified;
    auto result = FromParts(parts, kind);
    if (!result) return std::nullopt;
    result->ticks_ += fraction;
    if (offsetTicks) {
        const auto moment = FromTicks(result->ticks_ - *offsetTicks, DateTimeKind::Utc);
        if (!moment) return std::nullopt;
        return moment->ToLocalTime();
    }
    return result;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, const Culture& culture) {
    text = TrimBlanks(text);
    for (const auto* format : {"G", "g", "d"}) {
        if (auto result = ParseExact(text, format, culture)) return result;
    }
    if (auto result = ParseExact(text, "G", Culture::Invariant())) return result;
    for (const auto* format :
         {"o", "yyyy'-'MM'-'dd'T'HH':'mm':'ssK", "yyyy'-'MM'-'dd HH':'mm':'ss", "yyyy'-'MM'-'dd"}) {
        if (auto result = ParseExact(text, format, Culture::Invariant())) return result;
    }
    return std::nullopt;
}

} // namespace engine
