#pragma once

#include <string>
#include <vector>

namespace game {

/// The studio's number-abbreviation table.
class ExtensionHelpers {
public:
    ExtensionHelpers() = delete;

    /// The 681 suffixes, made once: "k", "m", "b", "t", "q", then every two-letter lower-case
    /// pair in alphabetical order ("aa" ... "zz"). Entry e - 1 stands for 1000 to the power e.
    static const std::vector<std::string>& CURRENCY_ABBREVATIONS();
};

} // namespace game
