#pragma once

namespace game {

/// A display rule already shown in this run.
struct CrossPromoViewData {
    int levelIndex = 0;
    bool isViewed = false;
};

} // namespace game
