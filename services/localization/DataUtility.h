#pragma once

#include "engine/extras/localization/Locale.h"
#include "services/localization/BaseDataStore.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

/// Sheet reading and file markers for the localization data.
class DataUtility {
public:
    DataUtility() = delete;

    /// Reads a sheet into `output` (made when missing). The first line with a known language
    /// title is the header: column 0 is ignored, every further column carries a locale's English
    /// name. Each later line is a row: column 0 the key, column j its text in header column j's
    /// language. Unknown or repeated titles and repeated keys are reported as engine errors and
    /// the rest is read; blank lines are skipped, and a sheet that cannot be read is reported and
    /// adds nothing. `onlyActiveLanguages` limits the titles to the active locales.
    static void Parse(const std::filesystem::path& path, char separator, bool onlyActiveLanguages,
                      std::optional<LocalizationTable>& output);
    /// Parse on sheet text already read, with the locales whose English names are the titles.
    static void ParseText(std::string_view text, char separator,
                          const std::vector<engine::Locale>& candidates,
                          std::optional<LocalizationTable>& output);
    /// The MD5 of the file's bytes as 32 lower-case hex digits; empty when the file is missing
    /// or unreadable.
    static std::string Md5(const std::filesystem::path& absolutePath);
};

} // namespace services
