// Stands in for the special-level chapters with the least its callers need for now.
#pragma once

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
    /// A chapter button was pressed: opens, unlocks or offers the chapter; nothing yet.
    void OnClickChapterButton(const std::shared_ptr<SpecialLevelChapter>& chapter) {
        (void)chapter;
    }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }
};

} // namespace game
