#pragma once

#include "engine/extras/localization/Locale.h"

#include <string>

namespace services::Localization {

/// Readings of a locale record; a missing locale reads as the empty text.
class Extensions {
public:
    Extensions() = delete;

    /// The culture's English name.
    static std::string Name(const engine::Locale* locale) {
        return locale ? locale->englishName : std::string();
    }
    /// The culture's own name for itself.
    static std::string NativeName(const engine::Locale* locale) {
        return locale ? locale->nativeName : std::string();
    }
    /// The identifier code.
    static std::string Code(const engine::Locale* locale) {
        return locale ? locale->code : std::string();
    }
};

} // namespace services::Localization
