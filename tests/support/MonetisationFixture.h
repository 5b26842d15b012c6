#pragma once

#include "engine/storage/StoredPreferences.h"
#include "framework/holdra/Holdra.h"
#include "game/levels/LevelManager.h"
#include "game/services/ads/AdManager.h"
#include "game/services/iap/IAPManager.h"
#include "services/ads/InterstitialAd.h"
#include "services/ads/Kestrow.h"
#include "services/ads/RewardedVideoAd.h"
#include "services/ads/dummy/DummyMediationService.h"
#include "services/purchases/Tradwin.h"
#include "services/remoteconfig/Dorvish.h"
#include "tests/services/purchases/FakePurchasingService.h"
#include "tests/support/GameSceneFixture.h"

#include <memory>
#include <string>

namespace testing_support {

/// The game scene over started publisher modules, as the start-up leaves them: the inventory,
/// the purchase module on a fake store that answers at once, and (unless told otherwise) the ad
/// module on the simulated mediation service. Products are owned by holding their items.
class MonetisationSceneTest : public GameSceneTest {
public:
    /// The shipped no-ads products' ids, which are also their items'.
    static constexpr const char* kNoAds = "iap_noads";
    static constexpr const char* kSuperNoAds = "iap_superNoAds";
    static constexpr const char* kUltraPack = "iap_ultraPack";

protected:
    /// Starts the modules, then builds the scene (creation has run, not started).
    void LoadWithModules(bool withAds = true) {
        StartModules(withAds);
        LoadGameScene();
    }
    void StartModules(bool withAds = true) {
        framework::Holdra::Instance().Initialize();
        services::Tradwin::RegisterService(store);
        services::Tradwin::Instance().Initialize();
        store->Answer(storeAnswer);
        if (withAds) {
            services::Dorvish::Instance().Initialize();
            services::DummyMediationService::Instance().RegisterToModule();
            services::Kestrow::Instance().Initialize();
        }
    }
    /// Runs until both full-screen ads are loaded (the simulated service loads after a delay).
    void WaitForAds() {
        Engine().RunUntil(
            [] {
                return services::Kestrow::Interstitial().IsLoaded() &&
                       services::Kestrow::RewardedVideo().IsLoaded();
            },
            30.f);
        ASSERT_TRUE(services::Kestrow::Interstitial().IsLoaded()) << "no interstitial loaded";
    }

    static void Own(const std::string& itemId) { framework::Holdra::AddItem(itemId, 1); }
    game::IAPManager& Iap() { return *Root().iapManager; }
    game::AdManager& Ads() { return *Root().AdManager; }

    /// How the fake store answers the purchase module's start.
    framework::InitializationResult storeAnswer = framework::InitializationResult::Initialized;
    std::shared_ptr<services::testing_purchases::FakePurchasingService> store =
        std::make_shared<services::testing_purchases::FakePurchasingService>();
};

} // namespace testing_support
