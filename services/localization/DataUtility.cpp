/*
 * Turns separated sheet text into the key and language table, and computes file checksums. `Parse`
 * reads the file and picks the allowed locales, then `ParseText` does the work line by line;
 * problems are logged and parsing goes on.
 */
#include "services/localization/DataUtility.h"

#include "engine/files/Files.h"
#include "engine/log/EngineLog.h"
#include "services/localization/LanguageConfig.h"
#include "services/localization/Lingwa.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace services {

namespace data_utility {

// Yields at least one cell and keeps empty ones: "a,,b" gives "a", "" and "b". Quotes have no
// special meaning, so a cell cannot contain the separator. The views point into the given line and
// must not outlive its text.
std::vector<std::string_view> SplitCells(std::string_view line, char separator) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    while (true) {
        const auto end = line.find(separator, start);
        cells.push_back(line.substr(start, end - start));
        if (end == std::string_view::npos) return cells;
        start = end + 1;
    }
}

// Without a config the list is empty, so `ParseText` rejects every title and reads no row.
std::vector<engine::Locale> CandidateLocales(bool onlyActiveLanguages) {
    auto config = Lingwa::Config();
    if (!config) {
        engine::EngineLog::Error("LanguageConfig does not exist.");
        return {};
    }
    return onlyActiveLanguages ? config->ActiveLocales() : config->locales;
}

} // namespace data_utility

void DataUtility::Parse(const std::filesystem::path& path, char separator, bool onlyActiveLanguages,
                        std::optional<LocalizationTable>& output) {
    // Made before the read, so even a failed read leaves an empty table rather than none.
    if (!output) output.emplace();
    auto file = engine::Files::Read(path);
    if (!file.Ok()) {
        engine::EngineLog::Error(file.error);
        return;
    }
    ParseText(file.bytes, separator, data_utility::CandidateLocales(onlyActiveLanguages), output);
}

void DataUtility::ParseText(std::string_view text, char separator,
                            const std::vector<engine::Locale>& candidates,
                            std::optional<LocalizationTable>& output) {
    if (!output) output.emplace();
    // Maps a column index to its language code. While it is empty, the header is still to come.
    std::map<std::size_t, std::string> columns;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        // A last line without a newline runs to the end of the text; `start` then lies past the
        // size and the loop stops.
        if (end == std::string_view::npos) end = text.size();
        auto line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        const auto cells = data_utility::SplitCells(line, separator);

        if (columns.empty()) {
            for (std::size_t j = 1; j < cells.size(); ++j) {
                const std::string title(cells[j]);
                auto locale = std::find_if(candidates.begin(), candidates.end(),
                                           [&](const auto& l) { return l.englishName == title; });
                if (locale == candidates.end()) {
                    engine::EngineLog::Error(title + " title is not a valid language.");
                    continue;
                }
                bool mapped = false;
                // Compares codes, so no two columns can write the same language; the first one
                // wins.
                for (const auto& [column, code] : columns) mapped = mapped || code == locale->code;
                if (mapped) {
                    engine::EngineLog::Error(title + " title not unique.");
                    continue;
                }
                columns[j] = locale->code;
            }
            continue;
        }

        const std::string key(cells[0]);
        // Keys already in `output` from an earlier sheet count as repeated too, and their texts
        // stay unchanged.
        if (output->contains(key)) {
            engine::EngineLog::Error(key + " key not unique.");
            continue;
        }
        auto& row = (*output)[key];
        for (std::size_t j = 1; j < cells.size(); ++j) {
            // Cells under a rejected title or beyond the header are dropped. A short row simply
            // lacks the remaining languages, while an empty cell is stored as an empty text.
            if (auto column = columns.find(j); column != columns.end())
                row[column->second] = std::string(cells[j]);
        }
    }
}

std::string DataUtility::Md5(const std::filesystem::path& absolutePath) {
    if (!engine::Files::Exists(absolutePath)) return {};
    auto file = engine::Files::Read(absolutePath);
    if (!file.Ok()) return {};
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(file.bytes.data(), file.bytes.size(), digest, &length, EVP_md5(), nullptr) != 1)
        return {};
    std::string hex;
    // Room for two digits and the terminator; the padding matters, as byte 10 must give "0a".
    char byte[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(byte, sizeof byte, "%02x", digest[i]);
        hex += byte;
    }
    return hex;
}

} // namespace services
