#pragma once

#include <string>

namespace services {

/// Marks a field of a settings asset as bound to a remote key (see `RemoteSettingFields`, where
/// each asset lists its bound fields).
struct RemoteSettingAttribute {
    /// How a value is carried between the field, the cache and the providers.
    enum class Parser {
        None = 0, ///< Unchanged; enumerations as 32-bit signed integers.
        JSON = 1, ///< As JSON text, parsed back into the field's type.
    };

    /// The remote key.
    std::string Name;
    /// When two bound fields share a cache id, a later field replaces the default only when set.
    bool UseAsDefault = false;
    Parser ParserType = Parser::None;
};

} // namespace services
