#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

/// A Google Additional Consent string: "version~consented ids~dv.disclosed ids", ids separated by
/// "."; the consented part may be left out ("version~dv.disclosed ids").
struct AdditionalConsentString {
    std::string Version;
    /// As written, duplicates and non-numeric ids included.
    std::vector<std::string> ConsentedIds;
    /// The disclosed ids that are not consented, in their order.
    std::vector<std::string> DisclosedIds;
    /// The consented ids that are unsigned 64-bit decimals, each once, in order of appearance.
    std::vector<std::uint64_t> AtpIds;

    /// Empty when the text has fewer than two or more than three "~" parts.
    static std::optional<AdditionalConsentString> Parse(std::string_view text);
};

} // namespace services
