// Stands in for the remote-binding mark with the least its callers need for now.
#pragma once

#include <string>

namespace services {

/// How a remote value is read into its field.
enum class Parser { None = 0, JSON = 1 };

/// Marks a configuration field as bound to a remote key.
struct RemoteSettingAttribute {
    /// The remote key.
    std::string Name;
    bool UseAsDefault = false;
    Parser ParserType = Parser::None;
};

} // namespace services
