#include "engine/text/NumberText.h"

#include "engine/text/TrimBlanks.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <type_traits>
#include <vector>

namespace engine {

namespace {

constexpr int kMaxPrecision = 99;

/// A number as decimal digits: value = 0.d1d2d3... × 10^scale. No leading or trailing zero
/// digits; zero has no digits.
struct Decimal {
    std::string digits;
    int scale = 0;
    bool negative = false;
};

void TrimTrailingZeros(Decimal& number) {
    while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
    if (number.digits.empty()) number.scale = 0;
}

/// Reads the "d.ddde±x" text that to_chars and printf write in scientific form.
Decimal FromScientific(std::string_view text, bool negative) {
    Decimal number;
    number.negative = negative;
    const auto e = text.find_first_of("eE");
    for (char c : text.substr(0, e)) {
        if (c >= '0' && c <= '9') number.digits += c;
    }
    auto exponentText = text.substr(e + 1);
    const bool negativeExponent = !exponentText.empty() && exponentText.front() == '-';
    if (!exponentText.empty() && (exponentText.front() == '-' || exponentText.front() == '+'))
        exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    number.scale = (negativeExponent ? -exponent : exponent) + 1;
    if (number.digits.find_first_not_of('0') == std::string::npos) number.digits.clear();
    TrimTrailingZeros(number);
    return number;
}

template <class Floating> Decimal ShortestDecimal(Floating value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific);
    return FromScientific({buffer, result.ptr}, std::signbit(value));
}

/// The value correctly rounded to `significant` digits.
Decimal SignificantDecimal(double value, int significant) {
    char buffer[160];
    const int length =
        std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, std::fabs(value));
    return FromScientific({buffer, static_cast<size_t>(length)}, std::signbit(value));
}

Decimal IntegerDecimal(bool negative, std::uint64_t magnitude) {
    Decimal number;
    number.negative = negative;
    number.digits = std::to_string(magnitude);
    number.scale = static_cast<int>(number.digits.size());
    if (magnitude == 0) number.digits.clear();
    TrimTrailingZeros(number);
    return number;
}

/// Keeps the first `position` digits, rounding half away from zero on the digit after them.
void RoundDigits(Decimal& number, int position, bool isInteger) {
    auto& digits = number.digits;
    const int size = static_cast<int>(digits.size());
    int kept = std::clamp(position, 0, size);
    if (position >= 0 && kept == position && kept < size && digits[kept] >= '5') {
        while (kept > 0 && digits[kept - 1] == '9') --kept;
        if (kept > 0) {
            ++digits[kept - 1];
        } else {
            ++number.scale;
            digits[0] = '1';
            kept = 1;
        }
    }
    digits.resize(kept);
    TrimTrailingZeros(number);
    if (digits.empty() && isInteger) number.negative = false;
}

std::string GroupThousands(std::string_view integerDigits, const Culture& culture) {
    std::string grouped;
    for (size_t i = 0; i < integerDigits.size(); ++i) {
        grouped += integerDigits[i];
        const size_t left = integerDigits.size() - 1 - i;
        if (left > 0 && left % 3 == 0) grouped += culture.groupSeparator;
    }
    return grouped;
}

/// The general form: plain digits, or scientific when the exponent is beyond `maxDigits` or
/// below -4.
std::string FormatGeneral(const Decimal& number, int maxDigits, char exponentChar,
                          const Culture& culture) {
    std::string text = number.negative ? "-" : "";
    const int size = static_cast<int>(number.digits.size());
    int position = number.scale;
    const bool scientific = position > maxDigits || position < -3;
    if (scientific) position = 1;
    int next = 0;
    if (position > 0) {
        for (; position > 0; --position) text += next < size ? number.digits[next++] : '0';
    } else {
        text += '0';
    }
    if (next < size || position < 0) {
        text += culture.decimalSeparator;
        for (; position < 0; ++position) text += '0';
        text.append(number.digits, next);
    }
    if (scientific) {
        const int exponent = number.scale - 1;
        text += exponentChar;
        text += exponent < 0 ? '-' : '+';
        const auto digits = std::to_string(std::abs(exponent));
        if (digits.size() < 2) text += '0';
        text += digits;
    }
    return text;
}

/// Integer digits and `decimals` fraction digits, as "F" and "N" write them.
std::string FormatFixed(bool negative, std::string_view integerDigits,
                        std::string_view fractionDigits, bool grouped, const Culture& culture) {
    std::string text = negative ? "-" : "";
    text += grouped ? GroupThousands(integerDigits, culture) : std::string(integerDigits);
    if (!fractionDigits.empty()) {
        text += culture.decimalSeparator;
        text += fractionDigits;
    }
    return text;
}

struct StandardFormat {
    char letter = 'G';
    int precision = -1; ///< -1 when the format gives none.
};

/// A letter optionally followed by digits is a standard format; anything else is custom.
std::optional<StandardFormat> ParseStandardFormat(std::string_view format, bool& malformed) {
    malformed = false;
    if (format.empty()) return StandardFormat{};
    const char letter = format.front();
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')))
        return std::nullopt;
    const auto digits = format.substr(1);
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    StandardFormat standard{letter, -1};
    if (!digits.empty()) {
        const auto result =
            std::from_chars(digits.data(), digits.data() + digits.size(), standard.precision);
        if (result.ec != std::errc{} || standard.precision > kMaxPrecision) malformed = true;
    }
    return standard;
}

/// One element of a custom numeric pattern.
struct PatternToken {
    enum class Kind { Zero, Hash, Point, Group, Literal } kind;
    std::string literal;
};

std::vector<PatternToken> TokenizePattern(std::string_view pattern) {
    std::vector<PatternToken> tokens;
    bool pointSeen = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        switch (c) {
        case '0':
            tokens.push_back({PatternToken::Kind::Zero, {}});
            break;
        case '#':
            tokens.push_back({PatternToken::Kind::Hash, {}});
            break;
        case '.':
            // Only the first point is the decimal separator; later ones write nothing.
            if (!pointSeen) tokens.push_back({PatternToken::Kind::Point, {}});
            pointSeen = true;
            break;
        case ',':
            tokens.push_back({PatternToken::Kind::Group, {}});
            break;
        case '\'':
        case '"': {
            const auto end = pattern.find(c, i + 1);
            const auto stop = end == std::string_view::npos ? pattern.size() : end;
            tokens.push_back(
                {PatternToken::Kind::Literal, std::string(pattern.substr(i + 1, stop - i - 1))});
            i = stop;
            break;
        }
        case '\\':
            if (i + 1 < pattern.size())
                tokens.push_back({PatternToken::Kind::Literal, std::string(1, pattern[++i])});
            break;
        default:
            tokens.push_back({PatternToken::Kind::Literal, std::string(1, c)});
            break;
        }
    }
    return tokens;
}

std::string FormatCustom(Decimal number, bool isInteger, std::string_view pattern,
                         const Culture& culture) {
    const auto tokens = TokenizePattern(pattern);
    using Kind = PatternToken::Kind;
    int integerPlaces = 0;
    int fractionPlaces = 0;
    int firstIntegerZero = -1;
    int lastFractionZero = 0;
    bool inFraction = false;
    bool grouping = false;
    bool pendingGroup = false;
    for (const auto& token : tokens) {
        const bool digit = token.kind == Kind::Zero || token.kind == Kind::Hash;
        if (token.kind == Kind::Point) {
            inFraction = true;
        } else if (digit && inFraction) {
            ++fractionPlaces;
            if (token.kind == Kind::Zero) lastFractionZero = fractionPlaces;
        } else if (digit) {
            if (token.kind == Kind::Zero && firstIntegerZero < 0) firstIntegerZero = integerPlaces;
            grouping = grouping || pendingGroup;
            ++integerPlaces;
        } else if (token.kind == Kind::Group && !inFraction && integerPlaces > 0) {
            pendingGroup = true;
        }
    }

    RoundDigits(number, number.scale + fractionPlaces, isInteger);

    const int size = static_cast<int>(number.digits.size());
    auto digitAt = [&](int index) {
        return index >= 0 && index < size ? number.digits[index] : '0';
    };
    std::string integerDigits;
    for (int i = 0; i < number.scale; ++i) integerDigits += digitAt(i);
    const int minimumInteger = firstIntegerZero < 0 ? 0 : integerPlaces - firstIntegerZero;
    if (static_cast<int>(integerDigits.size()) < minimumInteger)
        integerDigits.insert(0, minimumInteger - integerDigits.size(), '0');
    std::string fractionDigits;
    for (int f = 0; f < fractionPlaces; ++f) fractionDigits += digitAt(number.scale + f);
    while (static_cast<int>(fractionDigits.size()) > lastFractionZero &&
           fractionDigits.back() == '0')
        fractionDigits.pop_back();

    const int length = static_cast<int>(integerDigits.size());
    std::string text;
    auto writeIntegerDigit = [&](int index) {
        text += integerDigits[index];
        const int left = length - 1 - index;
        if (grouping && left > 0 && left % 3 == 0) text += culture.groupSeparator;
    };
    // Digits beyond the pattern's integer places go out at its first digit place or point.
    bool overflowWritten = false;
    auto writeOverflow = [&] {
        if (overflowWritten) return;
        overflowWritten = true;
        for (int index = 0; index < length - integerPlaces; ++index) writeIntegerDigit(index);
    };
    int integerPlace = 0;
    int fractionPlace = 0;
    inFraction = false;
    for (const auto& token : tokens) {
        switch (token.kind) {
        case Kind::Zero:
        case Kind::Hash:
            writeOverflow();
            if (inFraction) {
                if (fractionPlace < static_cast<int>(fractionDigits.size()))
                    text += fractionDigits[fractionPlace];
                ++fractionPlace;
            } else {
                const int index = length - integerPlaces + integerPlace++;
                if (index >= 0) writeIntegerDigit(index);
            }
            break;
        case Kind::Point:
            writeOverflow();
            inFraction = true;
            if (!fractionDigits.empty()) text += culture.decimalSeparator;
            break;
        case Kind::Group:
            break;
        case Kind::Literal:
            text += token.literal;
            break;
        }
    }
    if (number.negative && !text.empty()) text.insert(0, "-");
    return text;
}

template <class Floating>
std::optional<std::string> FormatFloating(Floating value, std::string_view format,
                                          const Culture& culture) {
    constexpr bool isFloat = std::is_same_v<Floating, float>;
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    bool malformed = false;
    const auto standard = ParseStandardFormat(format, malformed);
    if (malformed) return std::nullopt;
    if (!standard)
        return FormatCustom(SignificantDecimal(value, isFloat ? 7 : 15), false, format, culture);
    const char upper = static_cast<char>(standard->letter & ~0x20);
    const char exponentChar = standard->letter == upper ? 'E' : 'e';
    switch (upper) {
    case 'R':
    case 'G': {
        if (upper == 'G' && standard->precision > 0) {
            return FormatGeneral(SignificantDecimal(value, standard->precision),
                                 standard->precision, exponentChar, culture);
        }
        const auto number = ShortestDecimal(value);
        // Short values stay in plain form up to the type's round-trip digit count.
        const int maxDigits = std::max(static_cast<int>(number.digits.size()), isFloat ? 9 : 17);
        return FormatGeneral(number, maxDigits, exponentChar, culture);
    }
    case 'F':
    case 'N': {
        const int decimals = standard->precision < 0 ? 2 : standard->precision;
        std::vector<char> buffer(std::numeric_limits<double>::max_exponent10 + kMaxPrecision + 8);
        const int length = std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals,
                                         static_cast<double>(std::fabs(value)));
        const std::string_view fixed(buffer.data(), static_cast<size_t>(length));
        const auto point = fixed.find('.');
        return FormatFixed(std::signbit(value), fixed.substr(0, point),
                           point == std::string_view::npos ? std::string_view{}
                                                           : fixed.substr(point + 1),
                           upper == 'N', culture);
    }
    default:
        return std::nullopt;
    }
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

} // namespace

std::string NumberText::Invariant(double value) {
    return *FormatFloating(value, {}, Culture::Invariant());
}

std::string NumberText::Invariant(float value) {
    return *FormatFloating(value, {}, Culture::Invariant());
}

std::optional<std::string> NumberText::Format(double value, std::string_view format,
                                              const Culture& culture) {
    return FormatFloating(value, format, culture);
}

std::optional<std::string> NumberText::Format(float value, std::string_view format,
                                              const Culture& culture) {
    return FormatFloating(value, format, culture);
}

std::optional<std::string> NumberText::FormatInteger(bool negative, std::uint64_t magnitude,
                                                     int bits, std::string_view format,
                                                     const Culture& culture) {
    bool malformed = false;
    const auto standard = ParseStandardFormat(format, malformed);
    if (malformed) return std::nullopt;
    if (!standard) return FormatCustom(IntegerDecimal(negative, magnitude), true, format, culture);
    const char upper = static_cast<char>(standard->letter & ~0x20);
    const std::string digits = std::to_string(magnitude);
    auto padded = [&](std::string text) {
        if (static_cast<int>(text.size()) < standard->precision)
            text.insert(0, standard->precision - text.size(), '0');
        return text;
    };
    switch (upper) {
    case 'G':
        if (standard->precision > 0) {
            auto number = IntegerDecimal(negative, magnitude);
            RoundDigits(number, standard->precision, true);
            return FormatGeneral(number, standard->precision, standard->letter == upper ? 'E' : 'e',
                                 culture);
        }
        return (negative ? "-" : "") + digits;
    case 'D':
        return (negative ? "-" : "") + padded(digits);
    case 'X': {
        std::uint64_t bitsValue = negative ? std::uint64_t{0} - magnitude : magnitude;
        if (bits < 64) bitsValue &= (std::uint64_t{1} << bits) - 1;
        char buffer[20];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, bitsValue, 16);
        std::string hex(buffer, result.ptr);
        if (standard->letter == 'X') {
            for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        return padded(hex);
    }
    case 'F':
    case 'N': {
        const int decimals = standard->precision < 0 ? 2 : standard->precision;
        return FormatFixed(negative, digits, std::string(decimals, '0'), upper == 'N', culture);
    }
    default:
        return std::nullopt;
    }
}

std::optional<double> NumberText::ParseDouble(std::string_view text, const Culture& culture) {
    text = TrimBlanks(text);
    for (const char* name : {"NaN", "Infinity", "-Infinity", "+Infinity"}) {
        if (EqualsIgnoringCase(text, name)) {
            if (name[0] == 'N') return std::numeric_limits<double>::quiet_NaN();
            return name[0] == '-' ? -std::numeric_limits<double>::infinity()
                                  : std::numeric_limits<double>::infinity();
        }
    }
    // Rewrite into the C form that from_chars reads.
    std::string plain;
    size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-') plain += '-';
        ++i;
    }
    bool anyDigit = false;
    int integerDigits = 0;
    bool leadingZeros = true;
    auto startsWith = [&](const std::string& part) {
        return !part.empty() && text.substr(i, part.size()) == part;
    };
    while (i < text.size()) {
        if (text[i] >= '0' && text[i] <= '9') {
            anyDigit = true;
            leadingZeros = leadingZeros && text[i] == '0';
            if (!leadingZeros) ++integerDigits;
            plain += text[i++];
        } else if (anyDigit && startsWith(culture.groupSeparator)) {
            i += culture.groupSeparator.size();
        } else {
            break;
        }
    }
    if (startsWith(culture.decimalSeparator)) {
        i += culture.decimalSeparator.size();
        plain += '.';
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            anyDigit = true;
            plain += text[i++];
        }
    }
    if (!anyDigit) return std::nullopt;
    int exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool negativeExponent = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        const size_t exponentStart = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        if (i == exponentStart) return std::nullopt;
        const auto exponentDigits = text.substr(exponentStart, i - exponentStart);
        if (std::from_chars(exponentDigits.data(), exponentDigits.data() + exponentDigits.size(),
                            exponent)
                .ec != std::errc{})
            exponent = std::numeric_limits<int>::max() / 2;
        if (negativeExponent) exponent = -exponent;
        plain += 'e';
        plain += std::to_string(exponent);
    }
    if (i != text.size()) return std::nullopt;
    double value = 0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        const bool large = integerDigits + exponent > 0;
        const double magnitude = large ? std::numeric_limits<double>::infinity() : 0.0;
        return plain.front() == '-' ? -magnitude : magnitude;
    }
    if (result.ec != std::errc{} || result.ptr != plain.data() + plain.size()) return std::nullopt;
    return value;
}

std::optional<std::int64_t> NumberText::ParseInteger(std::string_view text) {
    text = TrimBlanks(text);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    std::int64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace engine
