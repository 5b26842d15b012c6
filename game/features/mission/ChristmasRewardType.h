#pragma once

namespace game {

/// The rewards of the mission's track, stored as their number.
enum class ChristmasRewardType {
    FreeHints3 = 0,
    SpecialLevelPacks2 = 1,
    FreeHint3AndSpecialLevelPacks3 = 2,
    NoAdsForMinutes10 = 3,
    /// The last reward: deciding it ends the mission.
    NoAdsForHours6 = 4,
};

} // namespace game
