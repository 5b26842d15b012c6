/*
 * Turns the trivia progress into JSON text and back. Reading takes a missing map as empty, but one
 * value of the wrong type rejects the whole text.
 */
#include "game/features/trivia/TriviaQuizSaveData.h"

#include <nlohmann/json.hpp>

namespace game {

std::string TriviaQuizSaveData::ToJson() const {
    nlohmann::ordered_json json;
    // Setting the object first makes an empty map come out as {}; a single count "a" = 5 gives
    // {"triviaContentData":{"a":5},"triviaIsCompletedData":{}}.
    json["triviaContentData"] = nlohmann::ordered_json::object();
    for (const auto& [id, count] : triviaContentData) json["triviaContentData"][id] = count;
    json["triviaIsCompletedData"] = nlohmann::ordered_json::object();
    for (const auto& [id, done] : triviaIsCompletedData) json["triviaIsCompletedData"][id] = done;
    return json.dump();
}

std::optional<TriviaQuizSaveData> TriviaQuizSaveData::FromJson(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so ends in nullopt.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    TriviaQuizSaveData data;
    if (const auto content = json.find("triviaContentData"); content != json.end()) {
        if (!content->is_object()) return std::nullopt;
        for (const auto& [id, count] : content->items()) {
            // A count written as 5.0 parses as a float and is refused, while 5 is accepted.
            if (!count.is_number_integer()) return std::nullopt;
            data.triviaContentData[id] = count.get<int>();
        }
    }
    if (const auto completed = json.find("triviaIsCompletedData"); completed != json.end()) {
        if (!completed->is_object()) return std::nullopt;
        for (const auto& [id, done] : completed->items()) {
            if (!done.is_boolean()) return std::nullopt;
            data.triviaIsCompletedData[id] = done.get<bool>();
        }
    }
    return data;
}

} // namespace game
