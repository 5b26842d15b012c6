/*
 * Supplies the chapters' levels and content to the trivia feature. The JSON text `levelDataString`
 * is the working source: `LevelData()` parses it on each call, so a changed text counts from the
 * next call on, and the `levelData` list steps in only when parsing fails. The two converters
 * carry data between text and list.
 */
#include "game/features/trivia/TriviaQuizLevelConfig.h"

#include "engine/log/EngineLog.h"
#include "game/features/trivia/TriviaQuizDataAsset.h"
#include "framework/core/TWUtility.h"
#include "services/remoteconfig/RemoteSettingsAssets.h"

#include <nlohmann/json.hpp>

namespace game {

void LevelData::DescribeFields(engine::FieldList<game::LevelData>& fields) {
    fields.Add("dataID", &LevelData::dataID)
        .Add("levelTargetToUnlock", &LevelData::levelTargetToUnlock)
        .Add("popupTargetLevel", &LevelData::popupTargetLevel);
}

// All or nothing: one bad entry rejects the whole text, so a caller never gets a list with
// chapters missing. Further keys in an entry are ignored.
std::optional<std::vector<game::LevelData>>
TriviaQuizLevelConfig::ParseLevelData(std::string_view text) {
    // With exceptions off, malformed text gives a discarded value. That is no array either, so the
    // next check covers both cases.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_array()) return std::nullopt;
    std::vector<game::LevelData> list;
    for (const auto& entry : json) {
        if (!entry.is_object()) return std::nullopt;
        const auto id = entry.find("dataID");
        const auto unlock = entry.find("levelTargetToUnlock");
        const auto popup = entry.find("popupTargetLevel");
        // The levels must be JSON integers: 12 passes, while 12.0 and "12" are refused.
        if (id == entry.end() || !id->is_string() || unlock == entry.end() ||
            !unlock->is_number_integer() || popup == entry.end() || !popup->is_number_integer()) {
            return std::nullopt;
        }
        list.push_back({id->get<std::string>(), unlock->get<int>(), popup->get<int>()});
    }
    return list;
}

std::vector<game::LevelData> TriviaQuizLevelConfig::LevelData() const {
    // An empty array is valid and gives an empty list; it does not bring in the fallback.
    if (auto list = ParseLevelData(levelDataString)) return *list;
    engine::EngineLog::Error("Trivia: the level data is not valid JSON (" + levelDataString +
                             "); the shipped level data is used");
    return levelData;
}

std::shared_ptr<const TriviaQuizDataAsset>
TriviaQuizLevelConfig::FindChapterAsset(const std::string& title) const {
    // Each call loads the assets in turn until a title matches, so a late match costs several
    // loads. An asset that fails to load is passed over.
    for (const auto& path : triviaQuizDataAssets) {
        auto asset = TriviaQuizDataAsset::Load(path);
        if (asset && asset->title == title) return asset;
    }
    return nullptr;
}

void TriviaQuizLevelConfig::ConvertLevelDataToJson() {
    // The ordered JSON type keeps the keys in the order written below, so the same list gives the
    // same text.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& entry : levelData) {
        list.push_back({{"dataID", entry.dataID},
                        {"levelTargetToUnlock", entry.levelTargetToUnlock},
                        {"popupTargetLevel", entry.popupTargetLevel}});
    }
    levelDataString = list.dump();
}

void TriviaQuizLevelConfig::ParseJsonToLevelData(std::string_view text) {
    // `levelDataString` stays as it was, so `LevelData()` goes on answering from the old text
    // until `ConvertLevelDataToJson` is called.
    if (auto list = ParseLevelData(text)) levelData = std::move(*list);
}

std::shared_ptr<TriviaQuizLevelConfig> TriviaQuizLevelConfig::Load() {
    return framework::TWUtility::LoadConfig<TriviaQuizLevelConfig>();
}

void TriviaQuizLevelConfig::DescribeFields(engine::FieldList<TriviaQuizLevelConfig>& fields) {
    fields.Add("triviaQuizDataAssets", &TriviaQuizLevelConfig::triviaQuizDataAssets)
        .Add("levelData", &TriviaQuizLevelConfig::levelData)
        .Add("levelDataString", &TriviaQuizLevelConfig::levelDataString)
        .Add("levelIndexToUnlock", &TriviaQuizLevelConfig::levelIndexToUnlock);
}

void TriviaQuizLevelConfig::DescribeRemoteSettings(
    services::RemoteSettingFields<TriviaQuizLevelConfig>& fields) {
    fields.Add("levelDataString", &TriviaQuizLevelConfig::levelDataString,
               {"triviaLevelDataString"})
        .Add("levelIndexToUnlock", &TriviaQuizLevelConfig::levelIndexToUnlock,
             {"levelIndexToUnlock"});
}

QUIMBLY_REGISTER_REMOTE_SETTINGS(TriviaQuizLevelConfig, &TriviaQuizLevelConfig::DescribeRemoteSettings);

} // namespace game
