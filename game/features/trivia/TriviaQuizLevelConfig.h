// Stands in for the trivia level configuration with the least its callers need for now.
#pragma once

#include "engine/assets/FieldCodec.h"

namespace game {

/// When the trivia mode unlocks.
struct TriviaQuizLevelConfig {
    /// True when the unlock index is not negative and the level number has reached it.
    bool IsAvailable(int currentLevelIndex) const {
        return levelIndexToUnlock >= 0 && currentLevelIndex >= levelIndexToUnlock;
    }

    static void DescribeFields(engine::FieldList<TriviaQuizLevelConfig>& fields) {
        fields.Add("levelIndexToUnlock", &TriviaQuizLevelConfig::levelIndexToUnlock);
    }

    /// -1: the trivia mode is switched off.
    int levelIndexToUnlock = -1;
};

} // namespace game
