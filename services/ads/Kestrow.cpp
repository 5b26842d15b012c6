/*
 * Runs the ad module from service registration to the first loads. The start waits for Dorvish,
 * then Holdra, then the mediation service, and each step continues in the callback of the one
 * before. Once the service is ready, the no-ads state is read, the ad objects are initialised and
 * the first loads are made. After that the module reacts to events: regained connectivity reloads
 * ads, inventory changes update no-ads, and a closed rewarded video can delay the next
 * interstitial. State shared by these steps sits in one process-wide object, while counters and
 * times go to the persistent store.
 */
#include "services/ads/Kestrow.h"

#include "engine/object/TypeNames.h"
#include "engine/scene/StartupHooks.h"
#include "framework/adid/AdIdUtility.h"
#include "framework/clock/DateTimeUtility.h"
#include "framework/core/StaticState.h"
#include "framework/holdra/Holdra.h"
#include "framework/runtime/GlobalEventsManager.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "framework/runtime/MainThreadDispatcher.h"
#include "services/ads/AppOpenAd.h"
#include "services/ads/BannerAd.h"
#include "services/ads/InterstitialAd.h"
#include "services/ads/KestrowFullscreenAdWrapper.h"
#include "services/ads/MrecAd.h"
#include "services/ads/RewardedVideoAd.h"
#include "services/remoteconfig/Dorvish.h"
#include "services/remoteconfig/RemoteSettingsAssets.h"

#include <algorithm>

namespace services {

namespace kestrow {

/// What the module keeps for the life of the process.
struct KestrowState {
    // Kept because the start finishes in a later callback, long after Initialize has returned.
    framework::InitializationLifecycle::SetResult setResult;
    std::unique_ptr<BannerAd> banner = std::make_unique<BannerAd>();
    std::unique_ptr<InterstitialAd> interstitial = std::make_unique<InterstitialAd>();
    std::unique_ptr<RewardedVideoAd> rewardedVideo = std::make_unique<RewardedVideoAd>();
    std::unique_ptr<AppOpenAd> appOpen = std::make_unique<AppOpenAd>();
    std::unique_ptr<MrecAd> mrec = std::make_unique<MrecAd>();
    // Not owned: the registered service must stay alive for as long as the module uses it.
    IMediationService* service = nullptr;
    std::shared_ptr<framework::Vaultra> store;
    bool noAds = false;
    bool isTesterDevice = false;
};

// The state is built on first use and never deleted, so it stays usable during static destruction
// at exit. The registered reset assigns a fresh state in place: references to the state stay
// valid, but the ad objects are replaced, so references to those don't. The ad constructors run
// inside this initialiser and must not call State() themselves.
KestrowState& State() {
    static auto* state = [] {
        auto* made = new KestrowState();
        framework::StaticState::Register([made] { *made = KestrowState{}; });
        return made;
    }();
    return *state;
}

// These keys name persisted values; renaming one makes the value stored under the old name
// unreachable, and reads fall back to their defaults.
constexpr const char* kFirstSession = "FirstSession";
constexpr const char* kCumulativeRevenue = "CumulativeRevenue";
constexpr const char* kBannerImpressionCount = "BannerImpressionCount";
constexpr const char* kInterstitialImpressionCount = "InterstitialImpressionCount";
constexpr const char* kRewardedImpressionCount = "RewardedImpressionCount";

// A missing key counts as 0, so the first impression stores 1.
void AddOne(const char* key) {
    auto& store = Kestrow::Store();
    store.Set(key, store.Get<std::int32_t>(key, 0) + 1);
}

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

} // namespace kestrow

BannerAd& Kestrow::Banner() { return *kestrow::State().banner; }
InterstitialAd& Kestrow::Interstitial() { return *kestrow::State().interstitial; }
RewardedVideoAd& Kestrow::RewardedVideo() { return *kestrow::State().rewardedVideo; }
AppOpenAd& Kestrow::AppOpen() { return *kestrow::State().appOpen; }
MrecAd& Kestrow::Mrec() { return *kestrow::State().mrec; }

IMediationService* Kestrow::Service() { return kestrow::State().service; }

// Needs a registered service, since the pointer is dereferenced. The interface is polymorphic, so
// typeid names the concrete service class, not IMediationService.
std::string Kestrow::ServiceName() { return engine::ReadableTypeName(typeid(*Service())); }

void Kestrow::RegisterService(IMediationService& service) {
    auto& state = kestrow::State();
    if (!state.service) state.service = &service;
    Instance().Logger().Debug("Registering Service: " + ServiceName());
}

void Kestrow::OpenDebugMenu() {
    if (auto* service = Service()) service->OpenDebugMenu();
}

void Kestrow::SetNoAdsActive() {
    Instance().Logger().Warn("Attempting to set no ads active state when holdra is available. "
                             "This will be ignored!");
}

bool Kestrow::NoAds() { return kestrow::State().noAds; }
bool Kestrow::IsTesterDevice() { return kestrow::State().isTesterDevice; }

// Opened lazily, and opened again after a state reset, which drops the pointer.
framework::Vaultra& Kestrow::Store() {
    auto& state = kestrow::State();
    if (!state.store) state.store = framework::Vaultra::Preferences(kStoreId, {}, false);
    return *state.store;
}

bool Kestrow::FirstSession() { return Store().Get<bool>(kestrow::kFirstSession, true); }
double Kestrow::CumulativeRevenue() { return Store().Get<double>(kestrow::kCumulativeRevenue, 0); }
void Kestrow::SetCumulativeRevenue(double dollars) {
    Store().Set(kestrow::kCumulativeRevenue, dollars);
}
std::int32_t Kestrow::BannerImpressionCount() {
    return Store().Get<std::int32_t>(kestrow::kBannerImpressionCount, 0);
}
std::int32_t Kestrow::InterstitialImpressionCount() {
    return Store().Get<std::int32_t>(kestrow::kInterstitialImpressionCount, 0);
}
std::int32_t Kestrow::RewardedImpressionCount() {
    return Store().Get<std::int32_t>(kestrow::kRewardedImpressionCount, 0);
}
void Kestrow::CountBannerImpression() { kestrow::AddOne(kestrow::kBannerImpressionCount); }
void Kestrow::CountInterstitialImpression() {
    kestrow::AddOne(kestrow::kInterstitialImpressionCount);
}
void Kestrow::CountRewardedImpression() { kestrow::AddOne(kestrow::kRewardedImpressionCount); }

// Without settings or without a configured item the answer is false, so ads stay on.
bool Kestrow::OwnsNoAdsItem() {
    const auto config = Config();
    const auto& item = config ? config->NoAdsItem() : nullptr;
    return item && framework::Holdra::HasItem(item->Id());
}

void Kestrow::Initialize(SetResult setResult) {
    kestrow::State().setResult = std::move(setResult);
    if (!Service()) {
        // The reason is set before the result goes out, so code reacting to the result can already
        // read it.
        SetFailureReason(framework::FailureReason::NoService);
        kestrow::State().setResult(framework::InitializationResult::FailedToInitialize);
        Logger().Error("There isn't any kestrow service registered. Please import a kestrow "
                       "service");
        return;
    }
    auto& dorvish = Dorvish::Instance();
    if (!dorvish.Ready())
        Logger().Warn("Dorvish is required for Kestrow. Will continue after Dorvish "
                      "initialization");
    // Remote configuration comes first because it can change the settings used below; the
    // inventory comes next because ownership of the no-ads item is read from it. Neither callback
    // looks at the result it receives, so an unsuccessful one doesn't stop the ad module.
    dorvish.WhenReady([this](framework::InitializationResult) {
        auto& holdra = framework::Holdra::Instance();
        if (!holdra.Ready())
            Logger().Warn("Holdra is required for Kestrow. Will continue after Holdra "
                          "initialization");
        holdra.WhenReady([this](framework::InitializationResult) {
            CheckTesterDevice();
            InitializeService();
            KestrowFullscreenAdWrapper::Initialize();
        });
    });
}

void Kestrow::CheckTesterDevice() {
    framework::AdIdUtility::FetchAndDo([this](const std::optional<std::string>& id) {
        std::string result;
        const auto config = Config();
        const auto& testers = config ? config->TestDeviceIds : std::vector<std::string>{};
        // A missing id and an empty one are treated alike: neither is looked up in the list, and
        // the flag stays as it was.
        if (!id || id->empty()) {
            result = "Ad ID is invalid.";
        } else if (std::find(testers.begin(), testers.end(), *id) != testers.end()) {
            kestrow::State().isTesterDevice = true;
            result = "Ad ID is in the testers list.";
        } else {
            result = "Ad ID isn't in the testers list.";
        }
        // Logging goes through the main-thread queue. Without a dispatcher the line is dropped,
        // but the flag set above stands.
        if (auto dispatcher = framework::MainThreadDispatcher::Instance())
            dispatcher->Enqueue(std::function<void()>([this, result] { Logger().Debug(result); }));
    });
}

void Kestrow::InitializeService() {
    Logger().Debug("Initializing Service: " + ServiceName());
    // Subscribed before the service starts, so changes can arrive while it isn't ready; the
    // handler's Ready() test covers that time.
    framework::InternetConnectionManager::NetworkReachabilityChanged().Subscribe(
        [this](engine::NetworkReachability reachability) {
            OnNetworkReachabilityChanged(reachability);
        });
    Service()->Initialize();
    // WhenReady calls back at once if the result already exists, so OnServiceReady may run inside
    // this call.
    Service()->WhenReady(
        [this](framework::InitializationResult result) { OnServiceReady(result); });
}

void Kestrow::OnServiceReady(framework::InitializationResult result) {
    auto& state = kestrow::State();
    // A failed start ends here, before the inventory and save subscriptions, so the ad objects are
    // never initialised and nothing is loaded.
    if (result != framework::InitializationResult::Initialized) {
        Logger().Error(ServiceName() + " Service initialization failed.");
        state.setResult(framework::InitializationResult::FailedToInitialize);
        return;
    }
    // Must precede LoadAdsAfterInit, which skips the banner, interstitial and app open for an
    // owner of the item. The subscriptions below keep the flag current from then on.
    state.noAds = OwnsNoAdsItem();
    framework::Holdra::ItemAdded().Subscribe(
        [this](const std::string& itemId, std::int32_t) { OnItemAdded(itemId); });
    framework::Holdra::ItemRemoved().Subscribe(
        [this](const std::string&, std::int32_t) { OnItemRemoved(); });
    Logger().Debug(std::string("NoAds Status: ") + kestrow::TrueOrFalse(state.noAds));
    // The first-session flag is cleared on a global save, not here, because InitializeAds below
    // still reads it to apply the first-session caps.
    framework::GlobalEventsManager::Save().Subscribe([] {
        Store().Set(kestrow::kFirstSession, false);
        Store().Save();
    });
    state.setResult(framework::InitializationResult::Initialized);
    InitializeAds();
    const auto config = Config();
    // Whether to subscribe is decided once, here; the handler reads the length of the cap again at
    // each close.
    if (config && config->RewardedVideoInterstitialCap > 0)
        RewardedVideo().Closed.Subscribe([this](bool) { HandleInterstitialRewardedCap(); });
    // Comes after InitializeAds, so each ad object has been initialised before its first load.
    LoadAdsAfterInit();
}

void Kestrow::InitializeAds() {
    Logger().Debug("Initializing ads...");
    Banner().Initialize();
    Interstitial().Initialize();
    RewardedVideo().Initialize();
    AppOpen().Initialize();
    Mrec().Initialize();
}

void Kestrow::LoadAdsAfterInit() {
    const auto config = Config();
    if (!config) return;
    // No-ads holds back the banner, interstitial and app open, while rewarded video below loads
    // regardless. MREC has no automatic load here.
    if (!NoAds()) {
        if (config->AutoLoadBannerAfterInit) {
            Logger().Debug("AutoLoadBannerAfterInit is enabled. Loading banner automatically.");
            Banner().Load();
        }
        if (config->AutoLoadInterstitialAfterInit) {
            Logger().Debug("AutoLoadInterstitialAfterInit is enabled. Loading interstitial "
                           "automatically.");
            Interstitial().Load();
        }
        if (config->AutoLoadAppOpenAfterInit) {
            Logger().Debug("AutoLoadAppOpenAfterInit is enabled. Loading app open automatically.");
            AppOpen().Load();
        }
    }
    if (config->AutoLoadRewardedVideoAfterInit) {
        Logger().Debug("AutoLoadRewardedVideoAfterInit is enabled. Loading rewarded video "
                       "automatically.");
        RewardedVideo().Load();
    }
}

void Kestrow::OnNetworkReachabilityChanged(engine::NetworkReachability reachability) {
    const bool online = reachability != engine::NetworkReachability::NotReachable;
    Logger().Debug(std::string("Game is ") + (online ? "ONLINE" : "OFFLINE"));
    if (!online || !Service() || !Service()->Ready()) return;
    // An ad that is on screen or already loaded is left alone, so coming online doesn't replace a
    // usable ad.
    const auto reloadIfIdle = [this](IAd& ad, const char* line) {
        if (ad.IsShowing() || ad.IsLoaded()) return;
        Logger().Debug(line);
        ad.Load();
    };
    if (!NoAds()) {
        // The banner is tested only for being loaded, so unlike the others it is reloaded even
        // while showing.
        if (!Banner().IsLoaded()) {
            Logger().Debug("Reloading banner after being online");
            Banner().Load();
        }
        reloadIfIdle(Interstitial(), "Reloading interstitial after being online");
        reloadIfIdle(AppOpen(), "Reloading app open after being online");
        reloadIfIdle(Mrec(), "Reloading mrec after being online");
    }
    reloadIfIdle(RewardedVideo(), "Reloading rewarded video after being online");
}

void Kestrow::OnItemAdded(const std::string& itemId) {
    const auto config = Config();
    const auto& item = config ? config->NoAdsItem() : nullptr;
    if (itemId.empty() || !item || itemId != item->Id()) return;
    auto& state = kestrow::State();
    // A further copy of the item changes nothing, so the banner and MREC are destroyed only when
    // the state turns from off to on.
    if (state.noAds) return;
    state.noAds = true;
    Banner().Destroy();
    Mrec().Destroy();
    Logger().Debug("NoAds: True");
}

void Kestrow::OnItemRemoved() {
    // Asks the inventory again instead of clearing the flag: the removed item may be a different
    // one, or the player may still own a copy. Only the flag changes; no ad is loaded here.
    kestrow::State().noAds = OwnsNoAdsItem();
    Logger().Debug(std::string("NoAds: ") + kestrow::TrueOrFalse(NoAds()));
}

void Kestrow::HandleInterstitialRewardedCap() {
    const auto config = Config();
    if (!config) return;
    const auto capped = framework::DateTimeUtility::UtcNow() +
                        engine::TimeSpan::FromSeconds(config->RewardedVideoInterstitialCap);
    // The cap can only move the next interstitial later. With a cap of 30 seconds, an interstitial
    // due in 10 moves to 30, while one due in 60 stays at 60.
    if (capped > Interstitial().NextShowTime()) Interstitial().SetNextShowTime(capped);
}

void Kestrow::RunStartupHook() {
    // The settings may be null, in which case nothing is registered with Dorvish and they get no
    // remote values through it.
    Module::RunStartupHook([](const std::shared_ptr<KestrowConfig>& config) {
        if (config)
            Dorvish::RegisterConfig(
                RemoteBoundAsset::Of(config, &kestrow_config::DescribeRemote));
    });
}

void Kestrow::RegisterHooks() {
    // Only registers the hook; the startup work itself runs when the phase before the first scene
    // is reached.
    engine::StartupHooks::Register(engine::StartupPhase::BeforeFirstScene, kLoggerName,
                                   &Kestrow::RunStartupHook);
}

} // namespace services
