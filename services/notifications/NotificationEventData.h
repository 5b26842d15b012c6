#pragma once

#include "services/analytics/AnalyticsParameters.h"

#include <optional>
#include <string>
#include <string_view>

namespace services {

/// The analytics event a notification carries in its extra data, as JSON:
/// {"Name": "<logical event name>", "Parameters": {"key": value, ...}}.
struct NotificationEventData {
    std::string Name;
    AnalyticsParameters Parameters;

    /// None for the JSON null. Throws for text that is not JSON, for a root that is not an
    /// object and for a `Name` that is not a text. Parameter values that are neither a truth
    /// value, a number nor a text are kept as their JSON text.
    static std::optional<NotificationEventData> FromJson(std::string_view text);
};

} // namespace services
