/*
 * Decides when ads appear by combining a stopwatch cap, ownership of no-ads products and the ad
 * module's events. Initialize wires the events and starts the first cap; a next-level panel then
 * leads through a short wait to ShowInterstitial, which latches isIntersCapCompleted_ once the
 * time is up and starts a new cap after a show. The banner has two separate waiting paths: the
 * restore check uses bannerCheckToken_, the manual load uses bannerLoadedToken_ and
 * panelClosedToken_, and a zero token means nothing is pending. OnDestroy has to end these waits,
 * because their handlers point at this object.
 */
#include "game/services/ads/AdManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "game/services/iap/BoolText.h"
#include "engine/routine/Waits.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/tools/GenericTools.h"
#include "game/core/ui/panels/MessagePanel.h"
#include "game/features/mission/InGameNoAdsPriceManager.h"
#include "game/levels/LevelManager.h"
#include "game/services/iap/IAPManager.h"
#include "game/services/iap/SubscriptionManager.h"
#include "game/services/remoteconfig/RemoteConfigManager.h"
#include "services/ads/BannerAd.h"
#include "services/ads/InterstitialAd.h"
#include "services/ads/Kestrow.h"
#include "services/ads/RewardedVideoAd.h"
#include "services/purchases/Tradwin.h"

#include <string>

namespace game {

QUIMBLY_REGISTER_COMPONENT(AdManager);

void AdManager::Initialize(const engine::Ref<game::GameManager>& gameManager) {
    CustomBehaviour::Initialize(gameManager);
    using services::Kestrow;
    // Emptied first so that a repeated call does not leave two handlers per event, and before
    // iapManager_ is replaced below.
    subscriptions_.clear();
    subscriptions_.emplace_back(EventManager->OnShowNextLevelPanel, [this] { OnNextLevelPanel(); });
    subscriptions_.emplace_back(EventManager->OnDoAfterCreatingLevel, [this] { LoadInterstitial(); });
    subscriptions_.emplace_back(Kestrow::Interstitial().Shown,
                                [this](const services::AdDTO&) { OnFullScreenShown(); });
    subscriptions_.emplace_back(Kestrow::RewardedVideo().Shown,
                                [this](const services::AdDTO&) { OnFullScreenShown(); });
    subscriptions_.emplace_back(Kestrow::Interstitial().Closed, [this](bool) { OnFullScreenClosed(); });
    subscriptions_.emplace_back(Kestrow::RewardedVideo().Closed, [this](bool) { OnFullScreenClosed(); });
    iapManager_ = Iap();
    if (auto iap = iapManager_) {
        subscriptions_.emplace_back(iap->onHandleNoAdsProcess, [this] { CheckNoAds(); });
        subscriptions_.emplace_back(iap->onExpired, [this] { OnExpired(); });
        // Hides the banner after a completed purchase without asking which product it was.
        subscriptions_.emplace_back(iap->onPerformAfterPurchaseCompleted, [this] { HideBanner(); });
    }
    CheckNoAds();

    const auto config = Kestrow::Config();
    // Without a config the first cap is 0, so the first ShowInterstitial call already finds it
    // completed.
    totalCapDelayTime_ = config ? static_cast<float>(config->FirstInterstitialShowCap) : 0.f;
    engine::EngineLog::Log("Created new stopwatch");
    stopwatch_ = Stopwatch();
    stopwatch_.Start();
    engine::EngineLog::Log("Started the stopwatch");
    engine::EngineLog::Warning(
        "ADS : FirstInterstitialShowCap : " +
        std::to_string(config ? config->FirstInterstitialShowCap : 0) +
        " InterstitialShowCap : " + std::to_string(config ? config->InterstitialShowCap : 0));
    // Runs after CheckNoAds, so the automatic load flags are settled before the banner is tried.
    TryLoadBannerForAutoRestore();
}

void AdManager::ShowInterstitial(Callback dismissCallback, const std::optional<std::string>&) {
    using services::Kestrow;
    engine::EngineLog::Warning("ADS : Inters Loaded : " +
                               BoolText(Kestrow::Interstitial().IsLoaded()) +
                               " Cap Completed : " + BoolText(isIntersCapCompleted_) +
                               " Elapsed : " + std::to_string(stopwatch_.ElapsedSeconds()));
    // The cap is tested only when an interstitial is asked for; no timer runs. With a cap of 30, a
    // call at 29.9 s leaves the flag down and a call at 30 s raises it. The flag then stays up
    // through declined requests until StartNextCap lowers it, and the stopped watch keeps its
    // reading, so later calls still pass this test.
    if (stopwatch_.ElapsedSeconds() >= totalCapDelayTime_) {
        isIntersCapCompleted_ = true;
        stopwatch_.Stop();
    }
    using services::Tradwin;
    auto iap = Iap();
    const bool noAds = iap && Tradwin::IsPurchased(iap->noAdsProduct);
    const bool superNoAds = iap && Tradwin::IsPurchased(iap->superNoAdsProduct);
    const bool ultraPack = iap && Tradwin::IsPurchased(iap->ultraPackProduct);
    engine::EngineLog::Log("Inters Available :" + BoolText(IsIntersAvailable()) +
                           " NoAds :" + BoolText(noAds) + " SuperNoAds :" +
                           BoolText(superNoAds) + " UltraPack : " +
                           BoolText(ultraPack));
    // Must follow the cap test above, since IsIntersAvailable reads the flag set there. Declining
    // does not restart the cap, so the next request can show as soon as an ad is loaded.
    if (!IsIntersAvailable() || noAds || superNoAds || ultraPack) {
        if (dismissCallback) dismissCallback();
        return;
    }
    const auto& levels = GameManager ? GameManager->LevelManager : engine::Ref<LevelManager>();
    if (levels && levels->CheckIsSpecialChapterOfferLevel()) return;
    Kestrow::Interstitial().Show(std::nullopt);
    // Reached only after a show request, so the early returns above keep the completed cap.
    StartNextCap();
}

// Picks the next cap from the current level. Level index 48 is level number 49 and takes the
// first-50 cap, while index 49 is number 50 and takes the first-100 cap. The value is also written
// to the ad module's config when there is one, but ShowInterstitial compares against
// totalCapDelayTime_.
void AdManager::StartNextCap() {
    // Lowering the flag makes IsIntersAvailable false until a later ShowInterstitial call finds
    // the new cap completed.
    isIntersCapCompleted_ = false;
    const std::uint8_t cap = CapForLevel(LevelNumber());
    if (auto config = services::Kestrow::Config()) config->InterstitialShowCap = cap;
    totalCapDelayTime_ = static_cast<float>(cap);
    stopwatch_.Restart();
}

// The bounds are exclusive: 49 is in the first band, 50 and 99 in the second, 100 in the last.
// Number 0, which LevelNumber gives without a level manager, falls in the first band.
std::uint8_t AdManager::CapForLevel(int levelNumber) {
    if (levelNumber < 50) return RemoteConfigManager::CapForFirst50();
    if (levelNumber < 100) return RemoteConfigManager::CapForFirst100();
    return RemoteConfigManager::CapForOther();
}

void AdManager::ShowRewardedVideo(Callback grantCallback, Callback dismissCallback,
                                  const std::optional<std::string>& adTag) {
    if (!IsRewardedAvailable()) {
        if (MessagePanel) MessagePanel->ShowMessage("NO_ADS_NOW", {});
        return;
    }
    services::Kestrow::RewardedVideo().Show(
        [grant = std::move(grantCallback)] {
            // Calling an empty std::function throws, so both wrappers test theirs and callers may
            // pass empty callbacks.
            if (grant) grant();
        },
        [dismiss = std::move(dismissCallback)] {
            if (dismiss) dismiss();
        },
        adTag);
}

void AdManager::ShowBanner() {
    services::Kestrow::Banner().Show(std::nullopt);
}

void AdManager::HideBanner() {
    services::Kestrow::Banner().Hide();
}

// Can be false although the time has run out, because the flag moves only inside ShowInterstitial.
bool AdManager::IsIntersAvailable() const {
    return services::Kestrow::Interstitial().IsLoaded() && isIntersCapCompleted_;
}

bool AdManager::IsRewardedAvailable() const {
    return services::Kestrow::RewardedVideo().IsLoaded();
}

bool AdManager::IsNoAdsPurchased() const {
    auto iap = Iap();
    return iap && iap->IsNoAdsProductPurchased();
}

// Falls back to the global game manager when this component has none of its own. The result is
// null when neither exists, and callers treat that as nothing owned.
engine::Ref<game::IAPManager> AdManager::Iap() const {
    const auto& root = GameManager ? GameManager : GameManager::Instance;
    return root ? root->iapManager : engine::Ref<game::IAPManager>();
}

bool AdManager::OwnsNoAdsProduct() const {
    auto iap = Iap();
    if (!iap) return false;
    using services::Tradwin;
    return Tradwin::IsPurchased(iap->noAdsProduct) ||
           Tradwin::IsPurchased(iap->superNoAdsProduct) ||
           Tradwin::IsPurchased(iap->ultraPackProduct);
}

// Turns the zero-based level index into a 1-based number; 0 stands for no level manager.
int AdManager::LevelNumber() const {
    const auto& levels = GameManager ? GameManager->LevelManager : engine::Ref<LevelManager>();
    return levels ? levels->CurrentLevelIndex() + 1 : 0;
}

// Writes the flags in both directions, so automatic loads stop when a product is owned and resume
// once it no longer is. It can hide the banner but does not show it; OnExpired does that itself.
void AdManager::CheckNoAds() {
    auto iap = Iap();
    const bool owned = iap && iap->IsAnyNoAdsProductPurchased();
    if (owned) HideBanner();
    if (auto config = services::Kestrow::Config()) {
        config->AutoLoadBannerAfterInit = !owned;
        config->AutoLoadInterstitialAfterInit = !owned;
        config->AutoLoadInterstitialAfterClose = !owned;
    }
}

void AdManager::OnExpired() {
    if (!OwnsNoAdsProduct()) {
        auto& banner = services::Kestrow::Banner();
        banner.Load();
        // Shows the banner only if it reports loaded right after the request.
        if (banner.IsLoaded()) ShowBanner();
    }
    CheckNoAds();
}

void AdManager::OnFullScreenShown() {
    HideBanner();
    if (AudioManager) AudioManager->TryToSetMusicAudioSourceState(false);
}

// Music comes back before the ownership test, so owners who watched a rewarded video get it back
// too. Only players without a no-ads product get the banner that OnFullScreenShown hid.
void AdManager::OnFullScreenClosed() {
    if (AudioManager) AudioManager->TryToSetMusicAudioSourceState(true);
    const bool owned = OwnsNoAdsProduct();
    if (owned) return;
    ShowBanner();
    engine::EngineLog::Warning("ADS : Banner is showing now :  " +
                               BoolText(services::Kestrow::Banner().IsShowing()) +
                               " --->  No Ads Purchased : " + BoolText(owned));
}

// Runs after a level is created, which leaves the length of the level for the ad to load before
// the next-level panel asks for it.
void AdManager::LoadInterstitial() {
    auto& interstitial = services::Kestrow::Interstitial();
    if (GenericTools::isThereInternet() && !interstitial.IsLoaded()) interstitial.Load();
}

void AdManager::OnNextLevelPanel() {
    // While the in-game no-ads price is active, the panel brings no interstitial and the cap is
    // left as it was.
    if (InGameNoAdsPriceManager::IsInGameNoAdsPriceActive()) return;
    StartRoutine(LevelEndInterstitial());
}

engine::Routine AdManager::LevelEndInterstitial() {
    co_await engine::WaitRealtime(0.1);
    ShowInterstitial();
}

void AdManager::TryLoadBannerForAutoRestore() {
    auto& banner = services::Kestrow::Banner();
    if (!banner.IsLoaded()) {
        // Dropping the previous token first keeps at most one restore handler on the event,
        // however often this is called.
        banner.Loaded.Unsubscribe(bannerCheckToken_);
        bannerCheckToken_ = banner.Loaded.Subscribe([this] { CheckBannerCanBeShown(); });
        return;
    }
    if (CanShowBanner()) {
        engine::EngineLog::Warning("ADS banner show called");
        ShowBanner();
    }
}

void AdManager::CheckBannerCanBeShown() {
    engine::EngineLog::Log("ADS CheckLoadBanner method is called");
    // Makes the handler one-shot: later banner loads do not run the restore check again.
    services::Kestrow::Banner().Loaded.Unsubscribe(bannerCheckToken_);
    bannerCheckToken_ = 0;
    if (CanShowBanner()) ShowBanner();
}

// Turns a callback into a return value. If the purchase module is ready, the handler runs inside
// WhenReady and fills the answer before the test below. Otherwise the answer is still empty and
// the method returns false; the handler runs later for the sake of its restore, and its result is
// not read.
bool AdManager::CanShowBanner() {
    auto iap = Iap();
    const bool hasAny = iap && iap->IsAnyNoAdsProductPurchased();
    // Shared ownership is needed because the handler may run after this method has returned and
    // its locals are gone.
    auto answer = std::make_shared<std::optional<bool>>();
    services::Tradwin::Instance().WhenReady(WeakHandler(
        *this, [answer, hasAny](AdManager& self, framework::InitializationResult result) {
            const bool initialized = result == framework::InitializationResult::Initialized;
            *answer = self.DecideBanner(initialized, hasAny);
        }));
    if (!answer->has_value()) return false;
    isTryingToAutoRestore_ = false;
    return **answer;
}

// A failed start gives true even when hasAny is true. After a successful start, hasAny true gives
// false and hasAny false gives true. hasAny was read before the restore began, so what the restore
// finds does not change this answer.
bool AdManager::DecideBanner(bool initialized, bool hasAny) {
    engine::EngineLog::Log(std::string("ADS Tradwin init result is ") +
                           (initialized ? "Initialized" : "FailedToInitialize") +
                           ". It will affect the banner is shown or not");
    if (!initialized) {
        engine::EngineLog::Log(
            "ADS Tradwin is failed to initialize therefore restoring is cancelled. Banner can be "
            "shown");
        return true;
    }
    // Raised before the restore starts, so code that runs during it can tell it from one the
    // player asked for.
    isTryingToAutoRestore_ = true;
    services::Tradwin::TryRestore();
    return !hasAny;
}

void AdManager::LoadBannerManually() {
    services::Kestrow::Instance().WhenReady(
        WeakHandler(*this, [](AdManager& self, framework::InitializationResult) {
            const auto& root = self.GameManager ? self.GameManager : GameManager::Instance;
            auto subscriptions = root ? root->subscriptionManager
                                      : engine::Ref<game::SubscriptionManager>();
            // Only a subscription that is enabled and not yet bought makes the banner wait for the
            // panel to close. The module's start result is ignored here.
            if (!subscriptions || !subscriptions->IsSubscriptionEnabled() ||
                subscriptions->HasSubscriptionPurchased()) {
                self.TryShowBanner();
                return;
            }
            auto& closed = subscriptions->onSubscriptionPanelClosed;
            closed.Unsubscribe(self.panelClosedToken_);
            // The handler holds a plain reference to this manager, so it must be unsubscribed
            // before the manager dies; StopWaitingForBanner does that from OnDestroy.
            self.panelClosedToken_ = closed.Subscribe([&self] { self.TryShowBanner(); });
        }));
}

void AdManager::TryShowBanner() {
    auto& banner = services::Kestrow::Banner();
    if (banner.IsLoaded()) {
        engine::EngineLog::Log("ADS banner is loaded on initialization");
        ShowBanner();
        return;
    }
    // Replaces an earlier wait, so repeated calls still show the banner once per load.
    banner.Loaded.Unsubscribe(bannerLoadedToken_);
    bannerLoadedToken_ = banner.Loaded.Subscribe([this] { OnBannerLoaded(); });
    engine::EngineLog::Error("Banner ad enabled = " + BoolText(banner.Enabled()));
}

void AdManager::OnBannerLoaded() {
    engine::EngineLog::Log("ADS banner is loaded with action");
    // Ends the wait for the panel as well as for the load, so closing the panel later does not
    // show the banner a second time.
    StopWaitingForBanner();
    ShowBanner();
}

void AdManager::StopWaitingForBanner() {
    services::Kestrow::Banner().Loaded.Unsubscribe(bannerLoadedToken_);
    bannerLoadedToken_ = 0;
    const auto& root = GameManager ? GameManager : GameManager::Instance;
    // The panel event belongs to the subscription manager, which may be absent; the token is
    // zeroed either way.
    if (root && root->subscriptionManager) {
        root->subscriptionManager->onSubscriptionPanelClosed.Unsubscribe(panelClosedToken_);
    }
    panelClosedToken_ = 0;
}

void AdManager::OnDestroy() {
    // Subscriptions go before the reference to the manager whose events they use.
    subscriptions_.clear();
    iapManager_.Reset();
    services::Kestrow::Banner().Loaded.Unsubscribe(bannerCheckToken_);
    bannerCheckToken_ = 0;
    // Needs GameManager to reach the panel event, so it runs before the base teardown.
    StopWaitingForBanner();
    CustomBehaviour::OnDestroy();
}

} // namespace game
