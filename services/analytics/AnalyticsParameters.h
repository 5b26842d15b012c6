#pragma once

#include "services/analytics/AnalyticsValue.h"

#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace services {

/// The parameters of an analytics event: names to values, kept in the order they were first
/// added (services send them in that order). Setting a name again replaces its value in place.
class AnalyticsParameters {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsParameters() = default;
    AnalyticsParameters(std::initializer_list<Entry> entries);
    /// Takes a sorted map's entries in its key order.
    AnalyticsParameters(const std::map<std::string, AnalyticsValue>& entries);

    void Set(std::string name, AnalyticsValue value);
    /// The value of `name`, or null.
    const AnalyticsValue* Find(const std::string& name) const;

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

    bool operator==(const AnalyticsParameters&) const = default;

private:
    std::vector<Entry> entries_;
};

} // namespace services
