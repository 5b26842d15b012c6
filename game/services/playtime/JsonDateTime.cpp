#include "game/services/playtime/JsonDateTime.h"

#include "engine/log/EngineLog.h"

#include <nlohmann/json.hpp>

namespace game {

JsonDateTime JsonDateTime::FromDateTime(const engine::DateTime& localTime) {
    engine::EngineLog::Log("Converted to JDT");
    return {localTime.ToFileTime().value_or(0)};
}

std::optional<engine::DateTime> JsonDateTime::ToDateTime() const {
    engine::EngineLog::Log("Converted to time");
    return engine::DateTime::FromFileTime(value);
}

std::string JsonDateTime::ToJson() const {
    return nlohmann::json{{"value", value}}.dump();
}

std::optional<JsonDateTime> JsonDateTime::FromJson(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("value") || !json["value"].is_number_integer())
        return std::nullopt;
    return JsonDateTime{json["value"].get<std::int64_t>()};
}

} // namespace game
