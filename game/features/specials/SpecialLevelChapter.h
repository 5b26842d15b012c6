// Stands in for the special-level chapter record with the least its callers need for now.
#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/sprites/Sprite.h"
#include "engine/storage/StoredPreferences.h"

#include <string>
#include <vector>

namespace game {

/// A special-level chapter: its prompt (also the key of its stored progress) and its levels.
class SpecialLevelChapter {
public:
    /// Stored under the prompt followed by "CompletedLevelNumber".
    int CompletedLevelNumber() const {
        return engine::StoredPreferences::GetInt(chapterPrompt + "CompletedLevelNumber", 0);
    }
    void SetCompletedLevelNumber(int value) const {
        engine::StoredPreferences::SetInt(chapterPrompt + "CompletedLevelNumber", value);
    }
    bool IsCompleted() const {
        return CompletedLevelNumber() == static_cast<int>(specialLevelids.size());
    }
    bool IsUnlocked() const {
        return engine::StoredPreferences::GetInt(chapterPrompt + "IsUnlocked", 0) > 0;
    }

    static void DescribeFields(engine::FieldList<SpecialLevelChapter>& fields) {
        fields.Add("chapterPrompt", &SpecialLevelChapter::chapterPrompt)
            .Add("specialLevelids", &SpecialLevelChapter::specialLevelids)
            .Add("thumbnailSprite", &SpecialLevelChapter::thumbnailSprite);
    }

    std::string chapterPrompt;
    /// Level names in the main list's form ("LV_415").
    std::vector<std::string> specialLevelids;
    /// The chapter picture on buttons, cards and popups.
    engine::Sprite thumbnailSprite;
};

} // namespace game
