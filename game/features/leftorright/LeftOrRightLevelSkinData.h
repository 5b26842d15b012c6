#pragma once

#include "game/features/leftorright/LeftOrRightSelectionContainer.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

/// One stored choice: the step's category and the side chosen.
struct SelectionCategoryData {
    CategoryType categoryType = CategoryType::Default;
    bool isLeftSelected = false;
};

/// The left-or-right outfits, JSON under "LeftOrRightSaveData":
/// {"currentSkinDataName":name|null,"leftOrRightSkinDictionary":{level:[{choice}...]}}.
/// The levels keep their order: a new level is appended, a level saved again keeps its place.
struct LeftOrRightLevelSkinData {
    using Outfit = std::vector<SelectionCategoryData>;

    /// The catalogue of the last saved outfit; none in a new record.
    std::optional<std::string> currentSkinDataName;
    std::vector<std::pair<std::string, Outfit>> leftOrRightSkinDictionary;

    /// Sets the level's outfit, in place when the level is there already.
    void SetOutfit(const std::string& levelName, Outfit outfit);
    /// The outfit of the last level in the map; none when the map is empty.
    const Outfit* LastOutfit() const;

    std::string ToJson() const;
    /// The record a JSON text holds; none when the text is not of that shape.
    static std::optional<LeftOrRightLevelSkinData> FromJson(std::string_view text);
};

} // namespace game
