#include "game/core/tools/StringTools.h"

#include "engine/extras/localization/Localization.h"

#include <cctype>

namespace game {

std::string StringTools::ToUpperFirst(std::string_view text) {
    std::string result(text);
    if (!result.empty()) {
        result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
    }
    return result;
}

std::string StringTools::ToUpper(std::string_view text) {
    std::string result(text);
    for (auto& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

std::string StringTools::LTR_RTL_Converter(std::string_view first, std::string_view second) {
    const auto& language = engine::Localization::Current().CurrentLanguage();
    const bool rightToLeft = language == "ARABIC" || language == "HEBREW";
    const auto lead = rightToLeft ? second : first;
    const auto tail = rightToLeft ? first : second;
    return std::string(lead) + " " + std::string(tail);
}

} // namespace game
