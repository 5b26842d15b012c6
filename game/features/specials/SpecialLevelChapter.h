#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/sprites/Sprite.h"
#include "game/features/specials/DifficultyLevel.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

/// A special-level chapter: a short ordered group of extra levels. Its progress lives in the
/// stored preferences under its prompt followed by a suffix ("IsUnlocked",
/// "CompletedLevelNumber"); the level manager keeps the last played position under the bare
/// prompt.
class SpecialLevelChapter {
public:
    /// Stored integer above 0; absent reads locked.
    bool IsUnlocked() const;
    void SetIsUnlocked(bool value) const;
    /// How many of its levels are done (absent reads 0).
    int CompletedLevelNumber() const;
    /// Stores the count and logs it with the value read back.
    void SetCompletedLevelNumber(int value) const;
    /// The completed count equals the number of levels.
    bool IsCompleted() const;

    static void DescribeFields(engine::FieldList<SpecialLevelChapter>& fields);

    /// The chapter's number, from 1; its identity in chapter lookups.
    int index = 0;
    /// Localization term of the title and prefix of the stored keys.
    std::string chapterPrompt;
    /// Carried with the record; nothing reads it.
    std::string levelPrompt;
    /// Level names in play order, in the main list's form ("JB_12").
    std::vector<std::string> specialLevelids;
    engine::Sprite thumbnailSprite;
    DifficultyLevel difficultyLevel = DifficultyLevel::NotHard;
};

} // namespace game

namespace engine {

/// A chapter held by several screens at once: read as a record, shared (not copied) by clones.
template <> struct FieldCodec<std::shared_ptr<game::SpecialLevelChapter>> {
    static bool Read(const nlohmann::json& json, std::shared_ptr<game::SpecialLevelChapter>& out,
                     BindContext& context);
    static void Copy(const std::shared_ptr<game::SpecialLevelChapter>& from,
                     std::shared_ptr<game::SpecialLevelChapter>& to, const CloneContext&) {
        to = from;
    }
};

} // namespace engine
