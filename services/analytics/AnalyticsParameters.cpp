/*
 * Keeps event parameters in a vector with unique names, which Set and Find search from the front.
 */
#include "services/analytics/AnalyticsParameters.h"

#include <algorithm>

namespace services {

AnalyticsParameters::AnalyticsParameters(std::initializer_list<Entry> entries) {
    // Going through Set settles repeated names: {a=1, b=2, a=3} ends as a=3, b=2.
    for (const auto& [name, value] : entries) Set(name, value);
}

// A map's keys are already unique, so its entries need no pass through Set.
AnalyticsParameters::AnalyticsParameters(const std::map<std::string, AnalyticsValue>& entries)
    : entries_(entries.begin(), entries.end()) {}

void AnalyticsParameters::Set(std::string name, AnalyticsValue value) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&name](const Entry& entry) { return entry.first == name; });
    if (it != entries_.end())
        it->second = std::move(value);
    else
        entries_.emplace_back(std::move(name), std::move(value));
}

const AnalyticsValue* AnalyticsParameters::Find(const std::string& name) const {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&name](const Entry& entry) { return entry.first == name; });
    // The pointer leads into the vector, so a later Set that adds a name can invalidate it.
    return it == entries_.end() ? nullptr : &it->second;
}

} // namespace services
