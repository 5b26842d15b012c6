#pragma once

#include "engine/text/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game {

/// A moment kept as a file time (100 ns ticks since 1601-01-01 00:00 UTC), stored as the
/// compact JSON object {"value":N}.
struct JsonDateTime {
    std::int64_t value = 0;

    /// The file time of a local date-time (logs "Converted to JDT"); 0 for one before 1601.
    static JsonDateTime FromDateTime(const engine::DateTime& localTime);
    /// The local date-time of the file time (logs "Converted to time"); none outside the
    /// date-time range.
    std::optional<engine::DateTime> ToDateTime() const;

    std::string ToJson() const;
    /// None for text that is not an object with an integer `value`.
    static std::optional<JsonDateTime> FromJson(const std::string& text);
};

} // namespace game
