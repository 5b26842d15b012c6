#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The decision levels' saved progress, JSON text under "DecisionLevelsSaveData":
/// {"levelSaveDataAsIndex":{"0":n},"skinSaveIndex":s}.
struct DecisionLevelsSaveData {
    /// Only key 0 is used: the index of the next decision level to play.
    std::map<int, int> levelSaveDataAsIndex;
    /// The number of the skin last chosen on a skin step ("Skin0{n}"); 0 is the default skin.
    int skinSaveIndex = 0;

    std::string ToJson() const;
    /// The record a JSON text holds; none when the text is not of that shape.
    static std::optional<DecisionLevelsSaveData> FromJson(std::string_view text);
};

} // namespace game
