#pragma once

#include <string>

namespace game {

/// `text` with every "{0}" replaced by `argument`, as the paywall's texts are written.
inline std::string FormatFirstArgument(std::string text, const std::string& argument) {
    for (auto at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at)) {
        text.replace(at, 3, argument);
        at += argument.size();
    }
    return text;
}

} // namespace game
