#include "engine/extras/localization/Locale.h"

#include <array>
#include <cctype>

namespace engine {

namespace {

struct KnownLanguage {
    std::string_view code;
    std::string_view englishName;
    std::string_view nativeName;
    bool rightToLeft;
};

constexpr std::array<KnownLanguage, 23> kKnownLanguages{{
    {"ar", "Arabic", "\u0627\u0644\u0639\u0631\u0628\u064A\u0629", true},
    {"de", "German", "Deutsch", false},
    {"el", "Greek", "\u0395\u03BB\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC", false},
    {"en", "English", "English", false},
    {"es", "Spanish", "espa\u00F1ol", false},
    {"fa", "Persian", "\u0641\u0627\u0631\u0633\u06CC", true},
    {"fr", "French", "fran\u00E7ais", false},
    {"he", "Hebrew", "\u05E2\u05D1\u05E8\u05D9\u05EA", true},
    {"hi", "Hindi", "\u0939\u093F\u0928\u094D\u0926\u0940", false},
    {"id", "Indonesian", "Indonesia", false},
    {"it", "Italian", "italiano", false},
    {"ja", "Japanese", "\u65E5\u672C\u8A9E", false},
    {"ko", "Korean", "\uD55C\uAD6D\uC5B4", false},
    {"ms", "Malay", "Melayu", false},
    {"nl", "Dutch", "Nederlands", false},
    {"pl", "Polish", "polski", false},
    {"pt", "Portuguese", "portugu\u00EAs", false},
    {"ru", "Russian", "\u0440\u0443\u0441\u0441\u043A\u0438\u0439", false},
    {"th", "Thai", "\u0E44\u0E17\u0E22", false},
    {"tr", "Turkish", "T\u00FCrk\u00E7e", false},
    {"ur", "Urdu", "\u0627\u0631\u062F\u0648", true},
    {"vi", "Vietnamese", "Ti\u1EBFng Vi\u1EC7t", false},
    {"zh", "Chinese", "\u4E2D\u6587", false},
}};

} // namespace

std::optional<Locale> Locale::FromCode(std::string_view code) {
    auto language = code.substr(0, code.find_first_of("-_"));
    for (const auto& known : kKnownLanguages) {
        if (known.code.size() != language.size()) continue;
        bool same = true;
        for (size_t i = 0; i < language.size(); ++i)
            same = same && std::tolower(static_cast<unsigned char>(language[i])) == known.code[i];
        if (same) {
            return Locale{std::string(code), std::string(known.englishName),
                          std::string(known.nativeName), known.rightToLeft};
        }
    }
    return std::nullopt;
}

} // namespace engine
