#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace game {

/// `text` with every occurrence of a non-empty `pattern` replaced by `replacement`, scanning
/// on after each inserted replacement.
inline std::string ReplaceAll(std::string text, std::string_view pattern,
                              std::string_view replacement) {
    for (auto at = text.find(pattern); at != std::string::npos;
         at = text.find(pattern, at + replacement.size())) {
        text.replace(at, pattern.size(), replacement);
    }
    return text;
}

/// `text` with every "{0}" replaced by `argument`, as the paywall's texts are written.
inline std::string FormatFirstArgument(std::string text, const std::string& argument) {
    return ReplaceAll(std::move(text), "{0}", argument);
}

} // namespace game
