#pragma once

#include "engine/assets/FieldCodec.h"
#include "services/remoteconfig/RemoteSettingFields.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct TriviaQuizDataAsset;

/// One chapter's placement in the main game; level numbers are the level manager's index + 1.
struct LevelData {
    /// The chapter's identifier (its asset's `title`) and the key of its saved progress.
    std::string dataID;
    /// The level number from which the chapter can be played.
    int levelTargetToUnlock = 0;
    /// The level number at whose start the offer popup presents the chapter.
    int popupTargetLevel = 0;

    static void DescribeFields(engine::FieldList<LevelData>& fields);
};

/// The trivia level configuration, "Config/TriviaQuizLevelConfig"; its level data text and
/// unlock level are remote-bound ("triviaLevelDataString", "levelIndexToUnlock").
struct TriviaQuizLevelConfig {
    /// Resource paths of the chapter assets.
    std::vector<std::string> triviaQuizDataAssets;
    /// The authoring copy of the level data; also what a malformed level data text falls back
    /// to.
    std::vector<game::LevelData> levelData;
    /// The chapters' level data as JSON text, in chapter order.
    std::string levelDataString;
    /// The level number from which the trivia button shows; negative hides it, -1 also switches
    /// the offer popup off.
    int levelIndexToUnlock = -1;

    /// `levelDataString` parsed anew. Text that is not a JSON array of level data logs an error
    /// and gives `levelData`.
    std::vector<game::LevelData> LevelData() const;
    const std::vector<std::string>& TriviaQuizDataAssets() const { return triviaQuizDataAssets; }
    /// The first chapter asset, in `triviaQuizDataAssets` order, titled `title`; null when none
    /// is.
    std::shared_ptr<const TriviaQuizDataAsset> FindChapterAsset(const std::string& title) const;
    /// True when the unlock index is not negative and the level number has reached it.
    bool IsAvailable(int currentLevelIndex) const {
        return levelIndexToUnlock >= 0 && currentLevelIndex >= levelIndexToUnlock;
    }

    void ConvertLevelDataToJson();
    /// Reads JSON text into `levelData`; malformed text leaves it unchanged.
    void ParseJsonToLevelData(std::string_view text);
    static std::optional<std::vector<game::LevelData>> ParseLevelData(std::string_view text);

    /// The shared asset; null when it is not shipped.
    static std::shared_ptr<TriviaQuizLevelConfig> Load();

    static void DescribeFields(engine::FieldList<TriviaQuizLevelConfig>& fields);
    static void DescribeRemoteSettings(
        services::RemoteSettingFields<TriviaQuizLevelConfig>& fields);
};

} // namespace game
