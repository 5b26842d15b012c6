/*
 * Writes the saved progress as JSON text and reads it back, rejecting the whole record on one
 * wrong type or key but keeping the default for an absent field.
 */
#include "game/features/decision/DecisionLevelsSaveData.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace game {

std::string DecisionLevelsSaveData::ToJson() const {
    nlohmann::ordered_json levels = nlohmann::ordered_json::object();
    // JSON names are strings, so key 0 is written as "0" and parsed back to a number in FromJson.
    for (const auto& [key, value] : levelSaveDataAsIndex) levels[std::to_string(key)] = value;
    nlohmann::ordered_json json;
    json["levelSaveDataAsIndex"] = std::move(levels);
    json["skinSaveIndex"] = skinSaveIndex;
    return json.dump();
}

std::optional<DecisionLevelsSaveData> DecisionLevelsSaveData::FromJson(std::string_view text) {
    // With exceptions off, a failed parse gives a discarded value, which is not an object, so the
    // next check covers bad text too.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    DecisionLevelsSaveData data;
    if (const auto levels = json.find("levelSaveDataAsIndex"); levels != json.end()) {
        if (!levels->is_object()) return std::nullopt;
        for (const auto& [name, value] : levels->items()) {
            int key = 0;
            const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), key);
            // The number must fill the whole name: "12" gives 12, while "12a" stops early and is
            // refused.
            if (error != std::errc() || end != name.data() + name.size() ||
                !value.is_number_integer()) {
                return std::nullopt;
            }
            data.levelSaveDataAsIndex[key] = value.get<int>();
        }
    }
    if (const auto skin = json.find("skinSaveIndex"); skin != json.end()) {
        if (!skin->is_number_integer()) return std::nullopt;
        data.skinSaveIndex = skin->get<int>();
    }
    return data;
}

} // namespace game
