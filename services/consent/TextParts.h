#pragma once

#include <string_view>
#include <vector>

namespace services {

/// Splitting of the consent strings' separated lists.
class TextParts {
public:
    TextParts() = delete;

    /// The parts between `separator`s, empty ones kept: "a..b" has three parts, "" has one.
    static std::vector<std::string_view> Split(std::string_view text, char separator);
};

} // namespace services
