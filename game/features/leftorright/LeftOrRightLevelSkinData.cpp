/*
 * Keeps each level's chosen outfit in a list ordered by first save and turns it to and from JSON
 * text. SetOutfit keeps one entry per level name and LastOutfit reads the end of the list. ToJson
 * and FromJson both use ordered JSON, so that the same level is last after a reload.
 */
#include "game/features/leftorright/LeftOrRightLevelSkinData.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace game {

void LeftOrRightLevelSkinData::SetOutfit(const std::string& levelName, Outfit outfit) {
    const auto it = std::find_if(leftOrRightSkinDictionary.begin(), leftOrRightSkinDictionary.end(),
                                 [&](const auto& entry) { return entry.first == levelName; });
    if (it != leftOrRightSkinDictionary.end()) {
        it->second = std::move(outfit);
    } else {
        leftOrRightSkinDictionary.emplace_back(levelName, std::move(outfit));
    }
}

const LeftOrRightLevelSkinData::Outfit* LeftOrRightLevelSkinData::LastOutfit() const {
    // The pointer leads into the list, so it is good only until the list next changes. With levels
    // saved in the order A, B, A it points to B's outfit, because A kept its first place.
    return leftOrRightSkinDictionary.empty() ? nullptr : &leftOrRightSkinDictionary.back().second;
}

std::string LeftOrRightLevelSkinData::ToJson() const {
    nlohmann::ordered_json json;
    // An absent name is written as null, which FromJson reads back as absent.
    json["currentSkinDataName"] = currentSkinDataName ? nlohmann::ordered_json(*currentSkinDataName)
                                                      : nlohmann::ordered_json(nullptr);
    auto& levels = json["leftOrRightSkinDictionary"] = nlohmann::ordered_json::object();
    for (const auto& [level, outfit] : leftOrRightSkinDictionary) {
        auto& choices = levels[level] = nlohmann::ordered_json::array();
        for (const auto& choice : outfit) {
            nlohmann::ordered_json entry;
            entry["categoryType"] = static_cast<int>(choice.categoryType);
            entry["isLeftSelected"] = choice.isLeftSelected;
            choices.push_back(std::move(entry));
        }
    }
    return json.dump();
}

std::optional<LeftOrRightLevelSkinData> LeftOrRightLevelSkinData::FromJson(std::string_view text) {
    // The ordered form keeps the levels in their stored order.
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    // The parser is told not to throw: broken text yields a discarded value, which is no object
    // and ends here.
    if (!json.is_object()) return std::nullopt;
    LeftOrRightLevelSkinData data;
    // Either top-level key may be missing and leaves its field empty, but a value of the wrong
    // type rejects the whole record.
    if (const auto name = json.find("currentSkinDataName"); name != json.end() && !name->is_null()) {
        if (!name->is_string()) return std::nullopt;
        data.currentSkinDataName = name->get<std::string>();
    }
    if (const auto levels = json.find("leftOrRightSkinDictionary"); levels != json.end()) {
        if (!levels->is_object()) return std::nullopt;
        for (const auto& [level, choices] : levels->items()) {
            if (!choices.is_array()) return std::nullopt;
            Outfit outfit;
            for (const auto& choice : choices) {
                const auto category = choice.find("categoryType");
                const auto left = choice.find("isLeftSelected");
                // On a non-object find returns end, so the lookups may come before the is_object
                // test. A category of 1.0 is rejected, because it is not stored as an integer.
                if (!choice.is_object() || category == choice.end() ||
                    !category->is_number_integer() || left == choice.end() || !left->is_boolean()) {
                    return std::nullopt;
                }
                outfit.push_back({static_cast<CategoryType>(category->get<int>()), left->get<bool>()});
            }
            data.leftOrRightSkinDictionary.emplace_back(level, std::move(outfit));
        }
    }
    return data;
}

} // namespace game
