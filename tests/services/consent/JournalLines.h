#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace services::testing_consent {

/// Journal lines ("<letter>|<message>\n[app]") from `from` on, without the app suffix.
inline std::vector<std::string> JournalLines(const std::vector<std::string>& journal,
                                             std::size_t from = 0) {
    std::vector<std::string> lines;
    for (std::size_t i = from; i < journal.size(); ++i)
        lines.push_back(journal[i].substr(0, journal[i].find('\n')));
    return lines;
}

} // namespace services::testing_consent
