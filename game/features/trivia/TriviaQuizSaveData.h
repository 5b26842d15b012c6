#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The trivia progress, JSON text under "TriviaDataSave":
/// {"triviaContentData":{id:n},"triviaIsCompletedData":{id:bool}}.
struct TriviaQuizSaveData {
    /// 0 once a chapter has been started, its question count once completed.
    std::map<std::string, int> triviaContentData;
    /// True once a chapter has been completed.
    std::map<std::string, bool> triviaIsCompletedData;

    std::string ToJson() const;
    /// The record a JSON text holds; none when the text is not of that shape.
    static std::optional<TriviaQuizSaveData> FromJson(std::string_view text);
};

} // namespace game
