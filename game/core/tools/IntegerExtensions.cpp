#include "game/core/tools/IntegerExtensions.h"

#include "engine/text/TextFormat.h"
#include "game/core/tools/ExtensionHelpers.h"

#include <cmath>
#include <string_view>

namespace game {
namespace {

/// The natural logarithm of 1000, in single precision as the abbreviation has always used it.
constexpr float kLogOfThousand = 6.9077554f;

} // namespace

std::string IntegerExtensions::AbbrivateNum(std::int32_t number) {
    if (number < 1000) return std::to_string(number);
    const auto exponent = static_cast<int>(std::log(static_cast<float>(number)) / kLogOfThousand);
    const double value = number / std::pow(1000.0, exponent);
    std::string text = engine::TextFormat::Format("{0:0.00}", value);
    // Whole values drop their decimals: "2.00" becomes "2".
    const auto separator = text.find_first_of(".,");
    if (separator != std::string::npos) {
        const std::string_view fraction = std::string_view(text).substr(separator + 1);
        const auto fractionEnd = fraction.find_first_of(".,");
        if (fraction.substr(0, fractionEnd).find("00") != std::string_view::npos) {
            text.resize(separator);
        }
    }
    return engine::TextFormat::Format("{0:0.00}{1}", text,
                                      ExtensionHelpers::CURRENCY_ABBREVATIONS()[exponent - 1]);
}

} // namespace game
