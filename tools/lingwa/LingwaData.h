#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tools {

/// The authoring operations on the localization data of an assets folder. Each answers an
/// error text, or none on success.
class LingwaData {
public:
    LingwaData() = delete;

    /// Validates "Config/LanguageConfig" and writes into it the markers of the shipped language
    /// files (streaming/Languages/<code>.txt) of its locales. Fails on a validation error or an
    /// active language without a file.
    static std::optional<std::string> WriteMarkers(const std::filesystem::path& assets);

    /// Imports the sheets the data store `store` ("Localization/ConsentTexts") lists, read from
    /// `sheets`, and writes the table into the store asset.
    static std::optional<std::string> ImportSheets(const std::filesystem::path& assets,
                                                   const std::string& store,
                                                   const std::filesystem::path& sheets);
};

} // namespace tools
