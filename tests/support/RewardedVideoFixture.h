#pragma once

#include "framework/holdra/Holdra.h"
#include "services/ads/Kestrow.h"
#include "services/ads/RewardedVideoAd.h"
#include "services/ads/dummy/DummyMediationService.h"
#include "services/remoteconfig/Dorvish.h"

#include <gtest/gtest.h>

namespace testing_support {

/// A game-scene fixture with the ad module on the simulated mediation service, whose rewarded
/// video, once loaded, plays at once and grants its reward as it closes.
template <class SceneTest> class WithRewardedVideo : public SceneTest {
protected:
    /// Starts the ad module (and the inventory it waits for, unless started) and runs until its
    /// rewarded video is loaded.
    void LoadRewardedVideo() {
        if (!framework::Holdra::Instance().Ready()) framework::Holdra::Instance().Initialize();
        services::Dorvish::Instance().Initialize();
        services::DummyMediationService::Instance().RegisterToModule();
        services::Kestrow::Instance().Initialize();
        this->Engine().RunUntil([] { return services::Kestrow::RewardedVideo().IsLoaded(); },
                                30.f);
        ASSERT_TRUE(services::Kestrow::RewardedVideo().IsLoaded()) << "no rewarded video loaded";
    }
};

} // namespace testing_support
