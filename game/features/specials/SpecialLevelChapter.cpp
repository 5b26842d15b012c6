/*
 * Keeps a chapter's unlock and completion state in the stored preferences rather than in the
 * object, and reads the chapter's own data from JSON. Each key is chapterPrompt plus a suffix, so
 * chapters sharing a prompt share progress. The setters are const because they write only to the
 * store.
 */
#include "game/features/specials/SpecialLevelChapter.h"

#include "engine/log/EngineLog.h"
#include "engine/storage/StoredPreferences.h"

namespace game {

namespace special_level_chapter {
// Part of the stored keys: the prompt "Zoo" gives "ZooIsUnlocked" and "ZooCompletedLevelNumber".
// Changing a suffix or a prompt loses sight of progress already stored.
constexpr const char* kIsUnlockedSuffix = "IsUnlocked";
constexpr const char* kCompletedLevelNumberSuffix = "CompletedLevelNumber";
} // namespace special_level_chapter

using special_level_chapter::kCompletedLevelNumberSuffix;
using special_level_chapter::kIsUnlockedSuffix;

bool SpecialLevelChapter::IsUnlocked() const {
    return engine::StoredPreferences::GetInt(chapterPrompt + kIsUnlockedSuffix, 0) > 0;
}

void SpecialLevelChapter::SetIsUnlocked(bool value) const {
    engine::StoredPreferences::SetInt(chapterPrompt + kIsUnlockedSuffix, value ? 1 : 0);
}

int SpecialLevelChapter::CompletedLevelNumber() const {
    return engine::StoredPreferences::GetInt(chapterPrompt + kCompletedLevelNumberSuffix, 0);
}

void SpecialLevelChapter::SetCompletedLevelNumber(int value) const {
    engine::StoredPreferences::SetInt(chapterPrompt + kCompletedLevelNumberSuffix, value);
    // Reads the value back, so the log shows what the store now holds beside what was asked for.
    engine::EngineLog::Log(chapterPrompt +
                           " CompletedLevelNumber setted to: " + std::to_string(value) +
                           " CompletedLevelNumber " + std::to_string(CompletedLevelNumber()));
}

bool SpecialLevelChapter::IsCompleted() const {
    // An exact match: with 5 levels, 5 is complete and 4 is not. A chapter without levels matches
    // the default 0.
    return CompletedLevelNumber() == static_cast<int>(specialLevelids.size());
}

void SpecialLevelChapter::DescribeFields(engine::FieldList<SpecialLevelChapter>& fields) {
    fields.Add("index", &SpecialLevelChapter::index)
        .Add("chapterPrompt", &SpecialLevelChapter::chapterPrompt)
        .Add("levelPrompt", &SpecialLevelChapter::levelPrompt)
        .Add("specialLevelids", &SpecialLevelChapter::specialLevelids)
        .Add("thumbnailSprite", &SpecialLevelChapter::thumbnailSprite)
        .Add("difficultyLevel", &SpecialLevelChapter::difficultyLevel);
}

} // namespace game

namespace engine {

bool FieldCodec<std::shared_ptr<game::SpecialLevelChapter>>::Read(
    const nlohmann::json& json, std::shared_ptr<game::SpecialLevelChapter>& out,
    BindContext& context) {
    auto chapter = std::make_shared<game::SpecialLevelChapter>();
    if (!FieldCodec<game::SpecialLevelChapter>::Read(json, *chapter, context)) return false;
    // Reached only after a successful read, so a failed one leaves `out` untouched.
    out = std::move(chapter);
    return true;
}

} // namespace engine
