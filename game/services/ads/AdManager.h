#pragma once

#include "engine/routine/Routine.h"
#include "engine/util/Event.h"
#include "game/core/CustomBehaviour.h"
#include "game/services/ads/Stopwatch.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class IAPManager;

/// The game's ad policy over the ad module: when an interstitial may show (a time cap that
/// follows the player's level number, never on a special-chapter offer level, never for owners
/// of a no-ads product), rewarded videos with grant and dismiss callbacks, the banner around
/// full-screen ads and purchases, the game's audio while a full-screen ad covers the screen, and
/// the ad module's automatic loads by the player's no-ads products.
///
/// The cap lives in memory only: each game scene starts with the ad module's first cap, counted
/// from initialisation; each shown interstitial starts the cap of the current level number,
/// counted from the show request.
class AdManager : public CustomBehaviour {
public:
    using Callback = std::function<void()>;

    /// Follows the level, ad and purchase events, applies the no-ads check, starts the first
    /// cap and tries the banner restore.
    void Initialize(const engine::Ref<game::GameManager>& gameManager) override;

    /// Shows an interstitial when one is loaded, the cap has run out and no no-ads product is
    /// owned; otherwise runs `dismissCallback` — except on a special-chapter offer level, where
    /// nothing happens. `adTag` is not passed on.
    void ShowInterstitial(Callback dismissCallback = {},
                          const std::optional<std::string>& adTag = std::nullopt);
    /// Shows a loaded rewarded video: `grantCallback` runs when it was watched to its reward,
    /// `dismissCallback` when it was not. With none loaded shows "NO_ADS_NOW" and runs neither.
    void ShowRewardedVideo(Callback grantCallback, Callback dismissCallback,
                           const std::optional<std::string>& adTag);
    void ShowBanner();
    void HideBanner();

    /// True when the purchase module failed to start; once it started, restores purchases
    /// silently and answers whether no no-ads product is owned. Before the module has answered:
    /// false, and the restore runs when it answers.
    bool CanShowBanner();
    /// On the banner's load: shows it when `CanShowBanner`.
    void CheckBannerCanBeShown();
    /// At start: shows the loaded banner when `CanShowBanner`, else waits for its load.
    void TryLoadBannerForAutoRestore();
    /// Once the ad module has answered: shows the banner now, or after the subscription
    /// paywall closes while the subscription is offered and not owned.
    void LoadBannerManually();

    /// Set while the banner check restores purchases silently.
    bool IsTryingToAutoRestore() const { return isTryingToAutoRestore_; }
    void SetIsTryingToAutoRestore(bool value) { isTryingToAutoRestore_ = value; }

    /// The interstitial is loaded and the cap had run out at the last request.
    bool IsIntersAvailable() const;
    bool IsRewardedAvailable() const;
    bool IsNoAdsPurchased() const;

    /// The cap in whole seconds for 1-based level number `levelNumber`.
    static std::uint8_t CapForLevel(int levelNumber);
    /// The current cap in seconds.
    float TotalCapDelayTime() const { return totalCapDelayTime_; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }

protected:
    void OnDestroy() override;

private:
    engine::Ref<game::IAPManager> Iap() const;
    /// Any no-ads product owned, as the purchase module answers.
    bool OwnsNoAdsProduct() const;
    int LevelNumber() const;
    void StartNextCap();
    void CheckNoAds();
    void OnExpired();
    void OnFullScreenShown();
    void OnFullScreenClosed();
    void LoadInterstitial();
    void OnNextLevelPanel();
    engine::Routine LevelEndInterstitial();
    /// The decision steps of `CanShowBanner` once the purchase module's result is in.
    bool DecideBanner(bool initialized, bool hasAny);
    void TryShowBanner();
    void OnBannerLoaded();
    void StopWaitingForBanner();

    float totalCapDelayTime_ = 0.f;
    Stopwatch stopwatch_;
    bool isIntersCapCompleted_ = false;
    bool isTryingToAutoRestore_ = false;
    engine::SubscriptionToken bannerCheckToken_ = 0;
    engine::SubscriptionToken bannerLoadedToken_ = 0;
    engine::SubscriptionToken panelClosedToken_ = 0;
    // Declared before the subscriptions, so the events they refer to outlive them.
    engine::Ref<game::IAPManager> iapManager_;
    std::vector<engine::ScopedSubscription> subscriptions_;
};

} // namespace game
