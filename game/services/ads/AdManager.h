// Stands in for the game's ad policy with the least its callers need for now.
#pragma once

#include "game/core/CustomBehaviour.h"

#include <string>

namespace game {

/// The game's ad policy.
class AdManager : public CustomBehaviour {
public:
    /// A rewarded video for the placement `adTag`: `grantCallback` when it was watched,
    /// `dismissCallback` when it closed without the reward or failed to show. Without a loaded
    /// video the "NO_ADS_NOW" message shows and neither callback runs.
    void ShowRewardedVideo(Action grantCallback, Action dismissCallback, const std::string& adTag);

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }
};

} // namespace game
