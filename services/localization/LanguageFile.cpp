/*
 * Splits a whole language file into lines and each line into key and value in one forward pass,
 * handing lines without a translation to the caller's handler.
 */
#include "services/localization/LanguageFile.h"

namespace services {

std::map<std::string, std::string> LanguageFile::Parse(std::string_view text,
                                                       const EmptyTranslationHandler& onEmpty) {
    std::map<std::string, std::string> translations;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        const auto line = text.substr(start, end - start);
        start = end + 1;
        if (end < text.size() && text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;

        const auto i = line.find('=');
        if (i == std::string_view::npos || i == 0) continue;
        // "a = b" has i = 2 and size 5: 4 < 5, so the key is "a" and the value "b". "a = " has
        // size 4, so the test fails.
        if (i + 2 < line.size()) {
            translations.try_emplace(std::string(line.substr(0, i - 1)),
                                     std::string(line.substr(i + 2)));
        } else if (onEmpty) {
            onEmpty(line);
        }
    }
    return translations;
}

} // namespace services
