/*
 * Builds the reward track and converts it to and from the JSON text in which it is stored. Reading
 * is all or nothing: one bad record rejects the whole text, and the caller then chooses a
 * fallback. ToJson and FromJson must agree on the member names.
 */
#include "game/features/mission/ChristmasEventDatas.h"

#include <nlohmann/json.hpp>

namespace game {

ChristmasEventDatas ChristmasEventDatas::DefaultTrack() {
    using Type = ChristmasRewardType;
    ChristmasEventDatas track;
    track.ChristmasEventDataList = {
        {0, Type::FreeHints3, 50, false},
        {1, Type::SpecialLevelPacks2, 100, false},
        {2, Type::FreeHint3AndSpecialLevelPacks3, 150, false},
        {3, Type::NoAdsForMinutes10, 250, false},
        {4, Type::NoAdsForHours6, 450, false},
    };
    return track;
}

std::optional<ChristmasEventDatas> ChristmasEventDatas::FromJson(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the next check.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    // The order matters: indexing a const JSON object by a key it lacks is undefined, so contains
    // must come before it.
    if (!json.is_object() || !json.contains("ChristmasEventDataList") ||
        !json["ChristmasEventDataList"].is_array()) {
        return std::nullopt;
    }
    ChristmasEventDatas track;
    for (const auto& element : json["ChristmasEventDataList"]) {
        if (!element.is_object()) return std::nullopt;
        const auto id = element.find("RewardId");
        const auto type = element.find("ChristmasRewardType");
        const auto needed = element.find("NeededLevelsForGrant");
        const auto granted = element.find("IsRewardGranted");
        // A number such as 50.0 is not an integer here and rejects the track; additional members
        // are ignored.
        if (id == element.end() || !id->is_number_integer() || type == element.end() ||
            !type->is_number_integer() || needed == element.end() || !needed->is_number_integer() ||
            granted == element.end() || !granted->is_boolean()) {
            return std::nullopt;
        }
        const int typeNumber = type->get<int>();
        // Checked before the cast so that no number outside the enum's ends becomes a reward type.
        if (typeNumber < static_cast<int>(ChristmasRewardType::FreeHints3) ||
            typeNumber > static_cast<int>(ChristmasRewardType::NoAdsForHours6)) {
            return std::nullopt;
        }
        track.ChristmasEventDataList.emplace_back(
            id->get<std::int32_t>(), static_cast<ChristmasRewardType>(typeNumber),
            needed->get<std::int32_t>(), granted->get<bool>());
    }
    return track;
}

std::string ChristmasEventDatas::ToJson() const {
    // The ordered type keeps members in the order they are added, where plain json would sort them
    // by name.
    auto list = nlohmann::ordered_json::array();
    for (const auto& record : ChristmasEventDataList) {
        nlohmann::ordered_json element;
        element["RewardId"] = record.RewardId;
        // Stored as a number, so renumbering the enum would change the meaning of tracks already
        // saved.
        element["ChristmasRewardType"] = static_cast<int>(record.ChristmasRewardType);
        element["NeededLevelsForGrant"] = record.NeededLevelsForGrant;
        element["IsRewardGranted"] = record.IsRewardGranted;
        list.push_back(std::move(element));
    }
    nlohmann::ordered_json root;
    root["ChristmasEventDataList"] = std::move(list);
    return root.dump();
}

} // namespace game
