/*
 * Splits a consent text at "~" into a version, consented ids and disclosed ids, and derives
 * numeric ids from the consented ones. For "2~1.35~dv.35.70" the version is "2", the consented ids
 * are 1 and 35, and the disclosed list keeps only 70, since 35 is already consented.
 */
#include "services/consent/AdditionalConsentString.h"

#include "services/consent/TextParts.h"

#include <charconv>
#include <set>

namespace services {

namespace AdditionalConsentStringParts {

/// The "."-separated ids; an empty text has none.
std::vector<std::string> Ids(std::string_view text) {
    std::vector<std::string> ids;
    if (!text.empty())
        for (const auto id : TextParts::Split(text, '.'))
            ids.emplace_back(id);
    return ids;
}

/// The ids after the three-character "dv." prefix; none when nothing follows it.
std::vector<std::string> Disclosed(std::string_view part) {
    return part.size() <= 3 ? std::vector<std::string>{} : Ids(part.substr(3));
}

std::optional<std::uint64_t> ParseId(std::string_view id) {
    std::uint64_t value = 0;
    const auto* end = id.data() + id.size();
    const auto [stop, error] = std::from_chars(id.data(), end, value);
    // The whole text must be a number: "12a" stops early, and a minus sign or a value beyond 64
    // bits is an error.
    if (id.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace AdditionalConsentStringParts

std::optional<AdditionalConsentString> AdditionalConsentString::Parse(std::string_view text) {
    namespace parts = AdditionalConsentStringParts;
    const auto sections = TextParts::Split(text, '~');
    // One section, or more than three, rejects the text as a whole.
    if (sections.size() < 2 || sections.size() > 3)
        return std::nullopt;

    AdditionalConsentString result;
    result.Version = sections[0];
    std::vector<std::string> disclosed;
    if (sections.size() == 3) {
        result.ConsentedIds = parts::Ids(sections[1]);
        disclosed = parts::Disclosed(sections[2]);
    } else if (sections[1].starts_with("dv.")) {
        disclosed = parts::Disclosed(sections[1]);
    }

    const std::set<std::string> consented(result.ConsentedIds.begin(), result.ConsentedIds.end());
    for (auto& id : disclosed)
        if (!consented.contains(id))
            result.DisclosedIds.push_back(std::move(id));
    // Duplicates are judged by number, so "7" and "07" give one entry, in order of first
    // appearance. Ids that do not parse are skipped here but stay in the text list.
    std::set<std::uint64_t> seen;
    for (const auto& id : result.ConsentedIds)
        if (const auto value = parts::ParseId(id); value && seen.insert(*value).second)
            result.AtpIds.push_back(*value);
    return result;
}

} // namespace services
