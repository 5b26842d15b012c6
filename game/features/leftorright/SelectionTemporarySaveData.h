#pragma once

#include "game/features/leftorright/LeftOrRightSelectionContainer.h"

namespace game {

/// One finished step of a left-or-right level: its category and the side chosen.
struct SelectionTemporarySaveData {
    CategoryType categoryType = CategoryType::Default;
    bool isLeftSideSelected = false;
};

} // namespace game
