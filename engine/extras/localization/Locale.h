#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// What a locale-based localization package knows of one language.
struct Locale {
    /// The identifier code, "en" or "pt-BR".
    std::string code;
    /// "English", "Arabic".
    std::string englishName;
    /// The language's own name for itself: "English", "العربية".
    std::string nativeName;
    /// Arabic, Hebrew, Persian and Urdu are written right to left.
    bool rightToLeft = false;

    /// The locale of a code, matched on its language part ("pt-BR" is Portuguese, keeping the
    /// code "pt-BR"); none for a language the engine does not know.
    static std::optional<Locale> FromCode(std::string_view code);
};

} // namespace engine
