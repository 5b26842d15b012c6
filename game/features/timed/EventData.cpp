/*
 * Turns a progress record into JSON text and back, and keeps a separate time string in the stored
 * preferences. Reading is all or nothing: a record comes back only when both counts are present,
 * whole and within `int`.
 */
#include "game/features/timed/EventData.h"

#include "engine/storage/StoredPreferences.h"
#include "engine/text/TextFormat.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace game {

std::string EventData::ProgressText() const {
    return engine::TextFormat::FormatInvariant("{0}/{1}", CompletedLevelCount,
                                               RequestedLevelCount);
}

std::string EventData::ToJson() const {
    nlohmann::ordered_json json;
    json["CompletedLevelCount"] = CompletedLevelCount;
    json["RequestedLevelCount"] = RequestedLevelCount;
    return json.dump();
}

std::optional<EventData> EventData::FromJson(const std::string& text) {
    // With exceptions switched off, malformed text yields a discarded value, which the object
    // check below turns into an empty result.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    EventData data;
    const auto completed = json.find("CompletedLevelCount");
    const auto requested = json.find("RequestedLevelCount");
    if (completed == json.end() || !completed->is_number_integer() || requested == json.end() ||
        !requested->is_number_integer()) {
        return std::nullopt;
    }
    // Compared as `long long` because `get<int>` narrows silently: 4294967297 would read as 1.
    // Zero and negative counts pass.
    const auto fits = [](const nlohmann::json& value) {
        const auto number = value.get<long long>();
        return number >= std::numeric_limits<int>::min() &&
               number <= std::numeric_limits<int>::max();
    };
    if (!fits(*completed) || !fits(*requested)) return std::nullopt;
    data.CompletedLevelCount = completed->get<int>();
    data.RequestedLevelCount = requested->get<int>();
    return data;
}

std::string EventData::TimeSaveJson() {
    return engine::StoredPreferences::GetString("TimeSaveJson", "");
}

void EventData::SetTimeSaveJson(const std::string& value) {
    engine::StoredPreferences::SetString("TimeSaveJson", value);
}

} // namespace game
