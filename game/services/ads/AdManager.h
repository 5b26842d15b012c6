// Stands in for the game's ad policy with the least its callers need for now.
#pragma once

#include "game/core/CustomBehaviour.h"

#include <string>

namespace game {

/// The game's ad policy.
class AdManager : public CustomBehaviour {
public:
    /// Shows the ad module's rewarded video with `adTag`: `grantCallback` runs when it was
    /// watched, `dismissCallback` when it was closed early or failed. Without a loaded video the
    /// message "NO_ADS_NOW" shows and neither runs.
    void ShowRewardedVideo(Action grantCallback, Action dismissCallback, const std::string& adTag);
    /// No interstitial shows yet: runs `dismissCallback` at once (when given).
    void ShowInterstitial(Action dismissCallback, const std::string& adTag);

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }
};

} // namespace game
