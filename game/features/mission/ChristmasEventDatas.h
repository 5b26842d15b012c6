#pragma once

#include "game/features/mission/ChristmasEventData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The mission's reward track, kept as JSON text in the stored preferences:
/// {"ChristmasEventDataList":[{"RewardId":0,"ChristmasRewardType":0,
/// "NeededLevelsForGrant":50,"IsRewardGranted":false},...]}.
struct ChristmasEventDatas {
    std::vector<ChristmasEventData> ChristmasEventDataList;

    /// The five rewards at 50, 100, 150, 250 and 450 levels, none granted.
    static ChristmasEventDatas DefaultTrack();
    /// None when the text is not such an object (a member missing or of the wrong type, a
    /// reward type out of range).
    static std::optional<ChristmasEventDatas> FromJson(std::string_view text);
    std::string ToJson() const;
};

} // namespace game
