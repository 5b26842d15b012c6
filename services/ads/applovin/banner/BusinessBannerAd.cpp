/*
 * Presents several banner units as one, starting with the fast or the default unit and forwarding
 * the events of the current one as its own. If it starts with the fast unit, the first load also
 * blocks the other ad formats until that unit is shown or a time-out fires.
 * `OnContinueAfterFastBanner` then unblocks them and hands over to the multi banner or the default
 * banner. `current_` is a plain pointer to the unit in charge, and `Initialize` must precede
 * `Load` for its events to be forwarded.
 */
#include "services/ads/applovin/banner/BusinessBannerAd.h"

#include "engine/text/TextFormat.h"
#include "framework/runtime/TimeoutManager.h"
#include "services/ads/Kestrow.h"
#include "services/ads/applovin/ApplovinMediationService.h"
#include "services/ads/applovin/ApplovinServiceAccess.h"
#include "services/ads/applovin/business/ForwardPartialScreenEvents.h"

namespace services {

namespace business_banner_ad {

void Log(const std::string& line) {
    ApplovinServiceAccess::Logger().Debug("[BANNERBUSINESS] " + line);
}

bool AutoShowBannerAfterLoad() {
    const auto config = Kestrow::Config();
    return config && config->AutoShowBannerAfterLoad;
}

} // namespace business_banner_ad

// `multiBanner_` takes raw pointers to the other two units, so both must be declared before it in
// the class: members are initialized in declaration order.
BusinessBannerAd::BusinessBannerAd()
    : defaultBanner_(UnitBannerAd::New(ApplovinServiceAccess::ServiceConfig()->BannerID())),
      fastBanner_(UnitBannerAd::New(ApplovinServiceAccess::ServiceConfig()->FastBannerId())),
      multiBanner_(ApplovinServiceAccess::ServiceConfig()->BannerAdUnitIds(),
                   {fastBanner_.get(), defaultBanner_.get()}) {
    if (ApplovinServiceAccess::ServiceConfig()->UseFastBanner()) {
        current_ = fastBanner_.get();
        business_banner_ad::Log("Set FAST BANNER as current banner");
    } else {
        current_ = defaultBanner_.get();
        business_banner_ad::Log("Set DEFAULT BANNER as current banner");
    }
}

// A time-out callback may outlive this object; it tests this flag before it touches `this`.
BusinessBannerAd::~BusinessBannerAd() { *alive_ = false; }

std::string BusinessBannerAd::Which() const {
    return engine::TextFormat::FormatInvariant("(fast: {0}, multi: {1}, default: {2})",
                                               current_ == fastBanner_.get(),
                                               current_ == &multiBanner_,
                                               current_ == defaultBanner_.get());
}

// Subscriptions are appended, so registering a banner twice forwards its events twice, until
// `UnregisterEvents` drops them all together.
void BusinessBannerAd::RegisterEvents(IAdPartialScreen& banner) {
    auto& list = forwarding_[&banner];
    for (auto& subscription : ForwardPartialScreenEvents(banner, *this))
        list.push_back(std::move(subscription));
}

void BusinessBannerAd::UnregisterEvents(IAdPartialScreen& banner) { forwarding_.erase(&banner); }

void BusinessBannerAd::Initialize() {
    business_banner_ad::Log("Initialize all banners");
    // The other units are initialized only when the handover reaches them.
    current_->Initialize();
    RegisterEvents(*current_);
    business_banner_ad::Log("Registered events to current banner");
}

std::vector<IApplovinAd*> BusinessBannerAd::OtherFormats() {
    auto& service = ApplovinMediationService::Instance();
    std::vector<IApplovinAd*> formats;
    for (IAd* ad : std::initializer_list<IAd*>{service.Interstitial(), service.RewardedVideo(),
                                               &service.Mrec()})
        if (auto* blockable = dynamic_cast<IApplovinAd*>(ad)) formats.push_back(blockable);
    return formats;
}

framework::TimeoutCallback BusinessBannerAd::TimeoutListener() {
    return {this, "OnFastBannerTimeout", [this, alive = alive_] {
                if (*alive) OnFastBannerTimeout();
            }};
}

void BusinessBannerAd::Load() {
    // Tested before anything else, so that a request made while blocked is remembered for
    // `UnblockLoad`.
    if (block_.Defer()) return;
    if (current_->IsLoading() || current_->IsLoaded()) return;
    if (current_ != fastBanner_.get()) {
        business_banner_ad::Log("Load request made! Current banner is not fast banner");
        current_->Load();
        return;
    }
    business_banner_ad::Log(
        "Load request made! Current banner is fast banner. Blocking loading of other ad types");
    // A repeated load in the fast phase (a retry) only reloads the fast unit: the phase, its
    // block and its time-out began with the first.
    if (fastPhaseStarted_) {
        fastBanner_->Load();
        return;
    }
    fastPhaseStarted_ = true;
    // Connected before the load so that no `Shown` is missed. The phase waits for the ad to be
    // shown, not merely loaded, and a failed load does not end it.
    fastShown_ = engine::ScopedSubscription(fastBanner_->Shown,
                                            [this](const AdDTO&) { OnContinueAfterFastBanner(); });
    fastBanner_->Load();
    for (auto* format : OtherFormats()) format->BlockLoad();
    const auto config = ApplovinServiceAccess::ServiceConfig();
    // With the time-out disabled, only the `Shown` event ends the phase and lifts the block on the
    // other formats.
    if (config->FastBannerTimeoutEnabled()) {
        auto manager = framework::TimeoutManager::Instance();
        manager->CreateContext(FastBannerTimeoutContext, config->FastBannerTimeout());
        manager->StartListeningForTimeout(FastBannerTimeoutContext, TimeoutListener());
    }
}

void BusinessBannerAd::OnFastBannerTimeout() {
    business_banner_ad::Log("Fast banner timeout! Continue normally");
    OnContinueAfterFastBanner();
}

void BusinessBannerAd::OnContinueAfterFastBanner() {
    // Both `Shown` and the time-out lead here, and the first one wins. If the banner is shown and
    // the time-out still fires later, the second call returns at once, so the handover runs a
    // single time.
    if (continued_) return;
    continued_ = true;
    fastShown_.Disconnect();
    if (auto manager = framework::TimeoutManager::Instance())
        manager->StopListeningForTimeout(FastBannerTimeoutContext, TimeoutListener());
    // A format that was asked to load during the phase starts that load here, before the next
    // banner's load is requested.
    for (auto* format : OtherFormats()) format->UnblockLoad();
    business_banner_ad::Log("Fast banner loaded or timed out, unblocking other ad types");
    const auto config = ApplovinServiceAccess::ServiceConfig();
    // The settings are read again here, so the choice follows their present values, not those seen
    // by the constructor.
    if (config->UseExtraBannerFeatures() && config->UseFastBanner()) SwitchToMultiBanner();
    else ContinueWithDefaultBanner();
}

void BusinessBannerAd::SwitchToMultiBanner() {
    // Must precede the change of `current_`, which is the key to the fast banner's subscriptions.
    UnregisterEvents(*current_);
    business_banner_ad::Log("Unregister current banner " + Which());
    current_ = &multiBanner_;
    business_banner_ad::Log("Switch to mutli banner");
    // Registered before `Initialize` and `Load`, so events raised during either are already
    // forwarded.
    RegisterEvents(multiBanner_);
    business_banner_ad::Log("Register multi banner");
    multiBanner_.Initialize();
    business_banner_ad::Log("Initialize multi banner");
    const auto* selected = multiBanner_.SelectedBanner();
    // An ad that is already loaded can be shown at once. In the other cases the fast banner is
    // remembered, and the decision to show waits for the next `Loaded`.
    if (selected && selected->IsLoaded() && business_banner_ad::AutoShowBannerAfterLoad()) {
        multiBanner_.Show(adTag_);
    } else {
        adObjectBeforeMultiBannerIsSetAsCurrent_ = fastBanner_.get();
        afterFastLoaded_ = engine::ScopedSubscription(
            multiBanner_.Loaded, [this] { MultiBannerOnLoadedAfterFastBanner(); });
    }
    multiBanner_.Load();
    business_banner_ad::Log("Multi banner load request.");
}

void BusinessBannerAd::MultiBannerOnLoadedAfterFastBanner() {
    afterFastLoaded_.Disconnect();
    // Whether the fast banner is showing is asked now, not at the switch, so a `Hide` made before
    // the switch counts. With it hidden and auto-show off, the multi banner stays unseen until
    // `Show` is called.
    const bool before = adObjectBeforeMultiBannerIsSetAsCurrent_ &&
                        adObjectBeforeMultiBannerIsSetAsCurrent_->IsShowing();
    if (!before && !business_banner_ad::AutoShowBannerAfterLoad()) return;
    current_->Show(adTag_);
    business_banner_ad::Log("Show current banner " + Which());
    adObjectBeforeMultiBannerIsSetAsCurrent_ = nullptr;
}

void BusinessBannerAd::ContinueWithDefaultBanner() {
    // When both pointers name the same unit there is nothing to hand over, and going on would
    // register its events twice and later dispose the unit in use.
    if (fastBanner_.get() == defaultBanner_.get()) return;
    RegisterEvents(*defaultBanner_);
    business_banner_ad::Log("Register default banner");
    defaultBanner_->Initialize();
    business_banner_ad::Log("Initialize default banner");
    // `current_` remains the fast banner until this event, so `Show` and `Hide` keep acting on it
    // while the default one loads. If that load fails, the subscription stays and a later success
    // still completes the switch.
    afterFastLoaded_ = engine::ScopedSubscription(
        defaultBanner_->Loaded, [this] { DefaultBannerOnLoadedAfterFastBanner(); });
    defaultBanner_->Load();
    business_banner_ad::Log("Default banner load request.");
}

void BusinessBannerAd::DefaultBannerOnLoadedAfterFastBanner() {
    afterFastLoaded_.Disconnect();
    // Done before the hide and dispose below, so what the fast banner raises during them is no
    // longer forwarded.
    UnregisterEvents(*current_);
    business_banner_ad::Log("Unregister current banner " + Which());
    // Read before `Hide` and kept, because it also decides whether the default banner takes over
    // the screen.
    const bool wasShowing = current_->IsShowing();
    if (wasShowing) current_->Hide();
    // Only the fast phase leads here, and the fast banner stays current throughout it.
    fastBanner_->Dispose();
    business_banner_ad::Log("Dispose current banner " + Which());
    current_ = defaultBanner_.get();
    business_banner_ad::Log("Switch to default banner");
    if (!wasShowing) return;
    current_->Show();
    business_banner_ad::Log("Show current banner " + Which());
}

void BusinessBannerAd::Show(const std::optional<std::string>& adTag) {
    business_banner_ad::Log("Request to show current banner with tag " + adTag.value_or(""));
    // Kept for the multi banner, which may be shown later without a new request. A call without a
    // tag clears the earlier one.
    adTag_ = adTag;
    current_->Show(adTag);
}

void BusinessBannerAd::Hide() {
    business_banner_ad::Log("Request to hide current banner");
    current_->Hide();
}

void BusinessBannerAd::Destroy() {
    // All the units are destroyed, not just the current one, since two can be in use during a
    // handover. The subscriptions go last, so events raised here are still forwarded.
    fastBanner_->Destroy();
    defaultBanner_->Destroy();
    multiBanner_.Destroy();
    forwarding_.clear();
}

void BusinessBannerAd::Dispose() {
    fastBanner_->Dispose();
    defaultBanner_->Dispose();
    multiBanner_.Dispose();
    forwarding_.clear();
}

void BusinessBannerAd::BlockLoad() {
    block_.Block();
    business_banner_ad::Log("Loading is blocked! Any load request will be carried out when "
                            "unblocked");
}

void BusinessBannerAd::UnblockLoad() {
    // The block is lifted before `Load` runs; otherwise `Load` would defer the request again.
    // Several requests made while blocked lead to one load here.
    const bool requested = block_.Unblock();
    business_banner_ad::Log("Loading is no longer blocked!");
    if (!requested) return;
    business_banner_ad::Log("Load was requested while blocked, load now...");
    Load();
}

} // namespace services
