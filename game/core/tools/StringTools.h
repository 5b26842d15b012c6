#pragma once

#include <string>
#include <string_view>

namespace game {

/// Small text helpers.
class StringTools {
public:
    StringTools() = delete;

    /// The first character upper-cased (ASCII letters only), the rest unchanged; empty text
    /// stays empty.
    static std::string ToUpperFirst(std::string_view text);
    /// Every character upper-cased (ASCII letters only).
    static std::string ToUpper(std::string_view text);
    /// `first` + " " + `second`, but `second` + " " + `first` while the localization package's
    /// current language is "ARABIC" or "HEBREW".
    static std::string LTR_RTL_Converter(std::string_view first, std::string_view second);
};

} // namespace game
