// Stands in for the special-level chapters with the least its callers need for now.
#pragma once

#include "engine/util/Event.h"
#include "game/core/CustomBehaviour.h"
#include "game/features/specials/SpecialLevelChapter.h"

#include <memory>

namespace game {

/// The special-level chapters.
class SpecialLevelsManager : public CustomBehaviour {
public:
    /// Every chapter counts as unlocked: none is drawn.
    bool CheckAndGetRandomSpecialLevelChapter(std::shared_ptr<SpecialLevelChapter>& randomChapter) {
        randomChapter.reset();
        return false;
    }
    void CheckIsSpecialChapterUnlockedAndNotificate() {}

    /// Raised when a chapter opens after an unlock by rewarded video.
    engine::Event<> OnUnlockSpecialLevelWithRewarded;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }
};

} // namespace game
