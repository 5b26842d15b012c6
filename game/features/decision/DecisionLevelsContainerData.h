#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/sprites/Sprite.h"
#include "game/features/decision/DecisionLevelStepsData.h"
#include "services/remoteconfig/RemoteSettingFields.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// One entry of the display list: the normal-level number at whose start a decision level is
/// offered (compared with the level manager's index + 1).
struct DisplayLevelData {
    /// Carried; the game does not read it.
    int containerToPlay = 0;
    int displayIndex = 0;

    static void DescribeFields(engine::FieldList<DisplayLevelData>& fields);
};

/// One decision level: its template and its steps.
struct DecisionLevelsData {
    std::string id;
    /// Resource path of the level's template (a `DecisionsLevelBase` at its root).
    std::string levelPrefab;
    std::vector<DecisionLevelStepsData> decisionLevelStepsData;

    static void DescribeFields(engine::FieldList<DecisionLevelsData>& fields);
};

/// The decision levels in play order.
struct DecisionLevelsScriptableData {
    std::string id;
    std::vector<DecisionLevelsData> decisionLevelsData;

    static void DescribeFields(engine::FieldList<DecisionLevelsScriptableData>& fields);
};

/// The check-mark sprites of the decision buttons.
struct DecisionButtonsScriptableData {
    engine::Sprite correctMarkVisual;
    engine::Sprite wrongMarkVisual;
    engine::Sprite correctMarkBackgroundVisual;
    engine::Sprite wrongMarkBackgroundVisual;

    static void DescribeFields(engine::FieldList<DecisionButtonsScriptableData>& fields);
};

struct BarCorrectionVisualData {
    engine::Sprite correctSprite;
    engine::Sprite wrongSprite;

    static void DescribeFields(engine::FieldList<BarCorrectionVisualData>& fields);
};

/// The mark sprites of one bar layout, indexed by step.
struct BarVisualData {
    std::vector<BarCorrectionVisualData> progressSprites;

    static void DescribeFields(engine::FieldList<BarVisualData>& fields);
};

/// The progress-bar sprites, indexed by step count minus one.
struct DecisionProgressBarScriptableData {
    std::vector<BarVisualData> barVisualData;

    static void DescribeFields(engine::FieldList<DecisionProgressBarScriptableData>& fields);
};

/// The decision levels' settings asset, "Config/DecisionLevelsContainerData". The mode switch
/// and the display list are remote-bound ("isAnimalLevelsActive", "animalLevels").
class DecisionLevelsContainerData {
public:
    /// Resource paths of the panel templates.
    std::string decisionLevelsFailPanel;
    std::string decisionLevelsWinPanel;
    std::string decisionLevelsGameOverPanel;
    std::string transitionPanel;
    DecisionButtonsScriptableData decisionButtonsScriptableData;
    DecisionProgressBarScriptableData decisionProgressBarScriptableData;
    /// Only the first element is used.
    std::vector<DecisionLevelsScriptableData> decisionLevelsScriptableData;
    bool isAnimalLevelsActive = false;
    /// The display list as JSON text.
    std::string displayLevelDataString;
    /// The authoring copy of the display list; also what a malformed display text falls back
    /// to.
    std::vector<DisplayLevelData> displayLevelData;

    bool IsAnimalLevelsActive() const { return isAnimalLevelsActive; }
    /// `displayLevelDataString` parsed anew. Text that is not a JSON array of display entries
    /// logs an error and gives `displayLevelData`.
    std::vector<DisplayLevelData> DisplayLevelDataList() const;
    /// The levels of the first level list; empty when there is none.
    const std::vector<DecisionLevelsData>& LevelList() const;

    /// Writes `displayLevelData` as JSON into `displayLevelDataString`.
    void ConvertDataToJson();
    /// Sets `displayLevelData` from JSON text; malformed text leaves it unchanged.
    void ParseJsonToDisplayLevelDataList(std::string_view data);
    /// The list a JSON text holds; none when it is not an array of display entries.
    static std::optional<std::vector<DisplayLevelData>> ParseJsonToDisplayLevelData(
        std::string_view json);

    /// The shipped asset; null when it is missing.
    static std::shared_ptr<DecisionLevelsContainerData> Load();

    static void DescribeFields(engine::FieldList<DecisionLevelsContainerData>& fields);
    static void DescribeRemoteSettings(
        services::RemoteSettingFields<DecisionLevelsContainerData>& fields);
};

} // namespace game
