/*
 * Describes the decision levels' settings to the field codec and to remote settings, and converts
 * the display list between JSON text and a vector. DisplayLevelDataList reads the text in
 * displayLevelDataString, so a remote value stored there is parsed at the next call;
 * displayLevelData serves as the fallback. ParseJsonToDisplayLevelData does the checking for both
 * readers, while ConvertDataToJson goes the other way.
 */
#include "game/features/decision/DecisionLevelsContainerData.h"

#include "engine/log/EngineLog.h"
#include "framework/core/TWUtility.h"
#include "game/features/decision/DecisionsLevelTutorialHandler.h"
#include "services/remoteconfig/RemoteSettingsAssets.h"

#include <nlohmann/json.hpp>

namespace game {

void DisplayLevelData::DescribeFields(engine::FieldList<DisplayLevelData>& fields) {
    fields.Add("containerToPlay", &DisplayLevelData::containerToPlay)
        .Add("displayIndex", &DisplayLevelData::displayIndex);
}

void DecisionLevelsData::DescribeFields(engine::FieldList<DecisionLevelsData>& fields) {
    fields.Add("id", &DecisionLevelsData::id)
        .Add("levelPrefab", &DecisionLevelsData::levelPrefab)
        .Add("decisionLevelStepsData", &DecisionLevelsData::decisionLevelStepsData);
}

void DecisionLevelsScriptableData::DescribeFields(
    engine::FieldList<DecisionLevelsScriptableData>& fields) {
    fields.Add("id", &DecisionLevelsScriptableData::id)
        .Add("decisionLevelsData", &DecisionLevelsScriptableData::decisionLevelsData);
}

void DecisionButtonsScriptableData::DescribeFields(
    engine::FieldList<DecisionButtonsScriptableData>& fields) {
    fields.Add("correctMarkVisual", &DecisionButtonsScriptableData::correctMarkVisual)
        .Add("wrongMarkVisual", &DecisionButtonsScriptableData::wrongMarkVisual)
        .Add("correctMarkBackgroundVisual",
             &DecisionButtonsScriptableData::correctMarkBackgroundVisual)
        .Add("wrongMarkBackgroundVisual", &DecisionButtonsScriptableData::wrongMarkBackgroundVisual);
}

void BarCorrectionVisualData::DescribeFields(engine::FieldList<BarCorrectionVisualData>& fields) {
    fields.Add("correctSprite", &BarCorrectionVisualData::correctSprite)
        .Add("wrongSprite", &BarCorrectionVisualData::wrongSprite);
}

void BarVisualData::DescribeFields(engine::FieldList<BarVisualData>& fields) {
    fields.Add("progressSprites", &BarVisualData::progressSprites);
}

void DecisionProgressBarScriptableData::DescribeFields(
    engine::FieldList<DecisionProgressBarScriptableData>& fields) {
    fields.Add("barVisualData", &DecisionProgressBarScriptableData::barVisualData);
}

// All or nothing: one entry that is not an object, or lacks either integer, rejects the whole
// list. For example, [{"containerToPlay":1,"displayIndex":12}] gives one entry {1, 12}, while
// "displayIndex":12.0 gives nullopt because a float does not count as an integer. An empty array
// is valid and gives an empty list, not nullopt. Other keys are ignored.
std::optional<std::vector<DisplayLevelData>>
DecisionLevelsContainerData::ParseJsonToDisplayLevelData(std::string_view json) {
    // The false argument turns off exceptions: bad or empty text yields a discarded value, which
    // is not an array and fails the next check.
    const auto parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_array()) return std::nullopt;
    std::vector<DisplayLevelData> list;
    for (const auto& entry : parsed) {
        if (!entry.is_object()) return std::nullopt;
        const auto container = entry.find("containerToPlay");
        const auto display = entry.find("displayIndex");
        if (container == entry.end() || !container->is_number_integer() ||
            display == entry.end() || !display->is_number_integer()) {
            return std::nullopt;
        }
        list.push_back({container->get<int>(), display->get<int>()});
    }
    return list;
}

// Parses and returns a copy on each call, and logs on each failing call. The text "[]" succeeds
// with no entries, so it gives an empty list instead of the fallback.
std::vector<DisplayLevelData> DecisionLevelsContainerData::DisplayLevelDataList() const {
    if (auto list = ParseJsonToDisplayLevelData(displayLevelDataString)) return *list;
    engine::EngineLog::Error("Decision levels: the display list is not valid JSON (" +
                             displayLevelDataString + "); the shipped list is used");
    return displayLevelData;
}

// Returns a reference, so the empty case needs a static object that outlives the call. The other
// reference points into this object and lasts only while its vectors stay unchanged.
const std::vector<DecisionLevelsData>& DecisionLevelsContainerData::LevelList() const {
    static const std::vector<DecisionLevelsData> kNone;
    return decisionLevelsScriptableData.empty()
               ? kNone
               : decisionLevelsScriptableData.front().decisionLevelsData;
}

// An entry {1, 12} becomes {"containerToPlay":1,"displayIndex":12}, with ordered_json keeping the
// keys in the order written. An empty list becomes "[]", which reads back as empty without using
// the fallback.
void DecisionLevelsContainerData::ConvertDataToJson() {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& entry : displayLevelData) {
        list.push_back({{"containerToPlay", entry.containerToPlay},
                        {"displayIndex", entry.displayIndex}});
    }
    displayLevelDataString = list.dump();
}

// Leaves displayLevelDataString alone, so while that text parses, DisplayLevelDataList does not
// see the new entries until ConvertDataToJson writes them out.
void DecisionLevelsContainerData::ParseJsonToDisplayLevelDataList(std::string_view data) {
    if (auto list = ParseJsonToDisplayLevelData(data)) displayLevelData = std::move(*list);
}

std::shared_ptr<DecisionLevelsContainerData> DecisionLevelsContainerData::Load() {
    return framework::TWUtility::LoadConfig<DecisionLevelsContainerData>();
}

void DecisionLevelsContainerData::DescribeFields(
    engine::FieldList<DecisionLevelsContainerData>& fields) {
    fields.Add("decisionLevelsFailPanel", &DecisionLevelsContainerData::decisionLevelsFailPanel)
        .Add("decisionLevelsWinPanel", &DecisionLevelsContainerData::decisionLevelsWinPanel)
        .Add("decisionLevelsGameOverPanel",
             &DecisionLevelsContainerData::decisionLevelsGameOverPanel)
        .Add("transitionPanel", &DecisionLevelsContainerData::transitionPanel)
        .Add("decisionButtonsScriptableData",
             &DecisionLevelsContainerData::decisionButtonsScriptableData)
        .Add("decisionProgressBarScriptableData",
             &DecisionLevelsContainerData::decisionProgressBarScriptableData)
        .Add("decisionLevelsScriptableData",
             &DecisionLevelsContainerData::decisionLevelsScriptableData)
        .Add("isAnimalLevelsActive", &DecisionLevelsContainerData::isAnimalLevelsActive)
        .Add("displayLevelDataString", &DecisionLevelsContainerData::displayLevelDataString)
        .Add("displayLevelData", &DecisionLevelsContainerData::displayLevelData);
}

// The braced name is the remote key, which can differ from the field: displayLevelDataString is
// bound to "animalLevels". AddStatic binds a static of DecisionsLevelTutorialHandler, so that
// value is shared rather than held per settings object.
void DecisionLevelsContainerData::DescribeRemoteSettings(
    services::RemoteSettingFields<DecisionLevelsContainerData>& fields) {
    fields.Add("isAnimalLevelsActive", &DecisionLevelsContainerData::isAnimalLevelsActive,
               {"isAnimalLevelsActive"})
        .Add("displayLevelDataString", &DecisionLevelsContainerData::displayLevelDataString,
             {"animalLevels"})
        .AddStatic("countDownDuration", &DecisionsLevelTutorialHandler::RemoteCountDownDuration,
                   {"animalLevelTutorialCountDownDuration"});
}

QUIMBLY_REGISTER_REMOTE_SETTINGS(DecisionLevelsContainerData,
                                 &DecisionLevelsContainerData::DescribeRemoteSettings);

} // namespace game
