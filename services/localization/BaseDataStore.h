#pragma once

#include <map>
#include <optional>
#include <string>

namespace services {

/// Key → (language code → text).
using LocalizationTable = std::map<std::string, std::map<std::string, std::string>>;

/// A settings asset that holds, for every text key, its text in each language.
struct BaseDataStore {
    virtual ~BaseDataStore() = default;

    /// None until a table was imported.
    std::optional<LocalizationTable> Data;
};

} // namespace services
