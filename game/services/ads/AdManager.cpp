// Stands in for the game's ad policy with the least its callers need for now.
#include "game/services/ads/AdManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/core/ui/panels/MessagePanel.h"
#include "services/ads/Kestrow.h"
#include "services/ads/RewardedVideoAd.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(AdManager);

void AdManager::ShowRewardedVideo(Action grantCallback, Action dismissCallback,
                                  const std::string& adTag) {
    auto& video = services::Kestrow::RewardedVideo();
    if (!video.IsLoaded()) {
        if (MessagePanel) MessagePanel->ShowMessage("NO_ADS_NOW", {});
        return;
    }
    video.Show(std::move(grantCallback), std::move(dismissCallback), adTag);
}

void AdManager::ShowInterstitial(Action dismissCallback, const std::string& /*adTag*/) {
    if (dismissCallback) dismissCallback();
}

} // namespace game
