#pragma once

#include "game/features/mission/ChristmasRewardType.h"

#include <cstdint>

namespace game {

/// One reward of the mission's track.
struct ChristmasEventData {
    ChristmasEventData() = default;
    ChristmasEventData(std::int32_t rewardId, ChristmasRewardType rewardType,
                       std::int32_t neededLevelsForGrant, bool isRewardGranted)
        : RewardId(rewardId), ChristmasRewardType(rewardType),
          NeededLevelsForGrant(neededLevelsForGrant), IsRewardGranted(isRewardGranted) {}

    /// The record's position in the track.
    std::int32_t RewardId = 0;
    game::ChristmasRewardType ChristmasRewardType = game::ChristmasRewardType::FreeHints3;
    /// The count of completed levels at which the reward is due.
    std::int32_t NeededLevelsForGrant = 0;
    /// Set once the reward has been handed out.
    bool IsRewardGranted = false;
};

} // namespace game
