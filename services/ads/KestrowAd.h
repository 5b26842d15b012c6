#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "framework/runtime/Coroutines.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "services/ads/IAdLoadRetryHandler.h"
#include "services/ads/Kestrow.h"
#include "services/ads/KestrowUtility.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace services {

/// The module's banner object, for the full-screen objects that hide it while they cover the
/// screen.
IAdPartialScreen& ModuleBanner();

/// What an ad-type object of the module names in its log lines and hands to the revenue
/// reporting.
struct KestrowAdTraits {
    /// "Interstitial" in "Interstitial is disabled".
    std::string label;
    /// "InterstitialAd" in the retry line.
    std::string retryName;
    /// No-ads disables the object.
    bool blockedByNoAds = true;
    std::vector<int> KestrowConfig::*ecpmThresholds;
    std::vector<int> KestrowConfig::*cumulativeRevenueThresholds;
    std::vector<std::string> KestrowConfig::*customRevenueEvents;
    /// Adds one to the persisted impression count; none for formats that count nothing.
    void (*countImpression)() = nullptr;
};

/// The common body of the module's ad-type objects: gates requests on the module's state and
/// no-ads, forwards the service object's events, retries failed loads with a growing delay and
/// hands load data, revenue and errors to the revenue reporting. An object initialised while
/// disabled never subscribes; an enabled one stays subscribed for the life of the process.
template <class TInterface> class KestrowAd : public TInterface, public IAdLoadRetryHandler {
public:
    using TInterface::Show;

    bool Enabled() const override {
        const auto* service = ServiceAd();
        return Kestrow::Instance().Ready() && service && service->Enabled() &&
               !(traits_.blockedByNoAds && Kestrow::NoAds());
    }
    bool IsLoaded() const override { return ServiceAd() && ServiceAd()->IsLoaded(); }
    bool IsLoading() const override { return ServiceAd() && ServiceAd()->IsLoading(); }
    bool IsShowing() const override { return ServiceAd() && ServiceAd()->IsShowing(); }
    std::shared_ptr<const AdDTO> Data() const override {
        return ServiceAd() ? ServiceAd()->Data() : nullptr;
    }
    std::shared_ptr<const AdRevenueDTO> RevenueData() const override {
        return ServiceAd() ? ServiceAd()->RevenueData() : nullptr;
    }
    std::shared_ptr<const AdErrorDTO> ErrorData() const override {
        return ServiceAd() ? ServiceAd()->ErrorData() : nullptr;
    }

    void Initialize() override {
        if (!Enabled()) {
            Log().Info(traits_.label + " is disabled");
            return;
        }
        Subscribe(*ServiceAd());
        OnInitialized();
    }
    void Load() override {
        if (!Enabled())
            Log().Info(traits_.label + " is disabled");
        else if (IsLoaded())
            Log().Info(traits_.label + " is already loaded");
        else
            ServiceAd()->Load();
    }

    std::int32_t RetryAttempt() const override { return retryAttempt_; }
    void SetRetryAttempt(std::int32_t attempt) override { retryAttempt_ = attempt; }

protected:
    explicit KestrowAd(KestrowAdTraits traits) : traits_(std::move(traits)) {}

    /// The service's object of this format; null without one.
    virtual TInterface* ServiceAd() const = 0;
    /// Subscribes the handlers of the format's own events.
    virtual void SubscribeFormatEvents(TInterface& service) = 0;
    /// After an enabled `Initialize` subscribed.
    virtual void OnInitialized() {}
    virtual void OnServiceLoaded() {
        this->Loaded.Raise();
        retryAttempt_ = 0;
    }
    virtual void OnServiceShown(const AdDTO& ad) { this->Shown.Raise(ad); }

    const framework::ILog& Log() const { return Kestrow::Instance().Logger(); }
    const KestrowAdTraits& Traits() const { return traits_; }

    /// The show gate of every format but the rewarded video: true when the object is enabled and
    /// not showing, else logs why not.
    bool MayShow() const {
        if (!Enabled()) {
            Log().Info(traits_.label + " is disabled");
            return false;
        }
        if (IsShowing()) {
            Log().Info(traits_.label + " is already showing");
            return false;
        }
        return true;
    }

    /// Hides a showing banner while this ad covers the screen.
    void CoverBanner() {
        willHideBannerOnShown_ = ModuleBanner().IsShowing();
        if (willHideBannerOnShown_) ModuleBanner().Hide();
    }
    /// Asks a banner hidden by the last `CoverBanner` to show again (through its own gate).
    void UncoverBanner() {
        if (willHideBannerOnShown_) ModuleBanner().Show();
    }

private:
    void Subscribe(TInterface& service) {
        service.Loaded.Subscribe([this] { OnServiceLoaded(); });
        service.FailedToLoad.Subscribe([this] { OnServiceFailedToLoad(); });
        service.Shown.Subscribe([this](const AdDTO& ad) { OnServiceShown(ad); });
        service.Clicked.Subscribe([this] { this->Clicked.Raise(); });
        service.LoadedStatusChanged.Subscribe([this] { this->LoadedStatusChanged.Raise(); });
        service.AdDataObtained.Subscribe([this](const AdDTO& ad) {
            KestrowUtility::SendAdData(ad);
            this->AdDataObtained.Raise(ad);
        });
        service.ErrorDataObtained.Subscribe([this](const AdDTO& ad, const AdErrorDTO& error) {
            this->ErrorDataObtained.Raise(ad, error);
            KestrowUtility::SendAdErrorData(ad, error);
        });
        service.RevenueDataObtained.Subscribe(
            [this](const AdDTO& ad, const AdRevenueDTO& revenue) { OnServiceRevenue(ad, revenue); });
        SubscribeFormatEvents(service);
    }

    void OnServiceRevenue(const AdDTO& ad, const AdRevenueDTO& revenue) {
        this->RevenueDataObtained.Raise(ad, revenue);
        if (traits_.countImpression) traits_.countImpression();
        const auto config = Kestrow::Config();
        const KestrowConfig fallback;
        const KestrowConfig& lists = config ? *config : fallback;
        KestrowUtility::ProcessAndSendRevenueData(ad, revenue, lists.*traits_.ecpmThresholds,
                                                  lists.*traits_.cumulativeRevenueThresholds,
                                                  lists.*traits_.customRevenueEvents);
    }

    void OnServiceFailedToLoad() {
        this->FailedToLoad.Raise();
        if (framework::InternetConnectionManager::NetworkReachability() ==
            engine::NetworkReachability::NotReachable)
            return;
        ++retryAttempt_;
        const float delay = std::pow(2.0f, static_cast<float>(std::min(6, retryAttempt_)));
        Log().DebugFormat("Retrying to load {0} in {1} seconds", {traits_.retryName, delay});
        framework::Coroutines::Extensions::Start(LoadAfter(delay));
    }

    engine::Routine LoadAfter(float seconds) {
        co_await engine::WaitSeconds(seconds);
        Load();
    }

    KestrowAdTraits traits_;
    std::int32_t retryAttempt_ = 0;
    bool willHideBannerOnShown_ = false;
};

} // namespace services
