#include "engine/text/Version.h"

#include "engine/text/NumberText.h"

#include <cassert>
#include <limits>
#include <vector>

namespace engine {

Version::Version(int major, int minor, int build, int revision)
    : major_(major), minor_(minor), build_(build), revision_(build < 0 ? -1 : revision) {
    assert(major >= 0 && minor >= 0 && build >= -1 && revision >= -1);
}

std::optional<Version> Version::Parse(std::string_view text) {
    std::vector<int> parts;
    while (true) {
        const auto dot = text.find('.');
        const auto part = NumberText::ParseInteger(text.substr(0, dot));
        if (!part || *part < 0 || *part > std::numeric_limits<int>::max() || parts.size() == 4)
            return std::nullopt;
        parts.push_back(static_cast<int>(*part));
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    if (parts.size() < 2) return std::nullopt;
    parts.resize(4, -1);
    return Version(parts[0], parts[1], parts[2], parts[3]);
}

std::string Version::ToString() const {
    auto text = std::to_string(major_) + "." + std::to_string(minor_);
    if (build_ >= 0) text += "." + std::to_string(build_);
    if (revision_ >= 0) text += "." + std::to_string(revision_);
    return text;
}

} // namespace engine
