/*
 * Drives one SDK banner for each unit id and turns the SDK's callbacks into the unit's own state
 * and events. Load either creates the banner at once or, for the main unit with Amazon enabled,
 * waits for the bid answer and then creates it through the same LoadBannerInternal. HandleLoaded
 * records the network and revenue, and showing the banner sizes it from that network and the
 * screen width saved by the load. Callbacks arrive through relay_, which Initialize connects and
 * Dispose replaces, while amazonRequestNumber_ tells a current bid answer from a stale one.
 */
#include "services/ads/applovin/banner/UnitBannerAd.h"

#include "engine/application/Application.h"
#include "engine/log/EngineLog.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "engine/text/TextFormat.h"
#include "engine/text/TrimBlanks.h"
#include "framework/core/StaticState.h"
#include "framework/runtime/Coroutines.h"
#include "sdk/applovin/MaxSdk.h"
#include "services/ads/applovin/ApplovinServiceAccess.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace services {

namespace unit_banner_ad {

constexpr const char* kFormat = "BANNER";
constexpr const char* kTag = "[UNITBANNERAD] ";

// The map is allocated once and never deleted, so no destructor runs on it at process exit. The
// registered reset empties it instead, which drops the registry's share of each unit while other
// holders keep theirs.
std::map<std::string, std::shared_ptr<UnitBannerAd>>& Registry() {
    static auto* registry = [] {
        auto* made = new std::map<std::string, std::shared_ptr<UnitBannerAd>>();
        framework::StaticState::Register([made] { made->clear(); });
        return made;
    }();
    return *registry;
}

void Info(const std::string& line) { ApplovinServiceAccess::Logger().Info(kTag + line); }

std::string Lower(std::string text) {
    // The character goes in as unsigned char because std::tolower is undefined for negative
    // values, which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// Logs where the SDK put the banner, once it had time to lay it out.
engine::Routine PrintBannerLayout(std::string adUnitId) {
    co_await engine::WaitRealtime(0.1);
    const auto layout = sdk::MaxSdk::GetBannerLayout(adUnitId);
    ApplovinServiceAccess::Logger().Debug(engine::TextFormat::FormatInvariant(
        "[UNITBANNERAD] Banner layout:   x: {0}  y: {1}  width: {2}  height: {3}", layout.x,
        layout.y, layout.width, layout.height));
}

} // namespace unit_banner_ad

std::shared_ptr<UnitBannerAd> UnitBannerAd::New(const std::string& bannerAdUnitId) {
    const std::string id(engine::TrimBlanks(bannerAdUnitId));
    auto& registry = unit_banner_ad::Registry();
    // Indexing inserts an empty pointer for a new id, which the next line fills. Plain new is used
    // because the constructor is private and std::make_shared could not reach it.
    auto& unit = registry[id];
    if (!unit) unit.reset(new UnitBannerAd(id));
    return unit;
}

UnitBannerAd::UnitBannerAd(const std::string& bannerAdUnitId)
    : MaxViewAdUnit(unit_banner_ad::kFormat, ApplovinServiceAccess::CustomData()),
      BannerUnitId(bannerAdUnitId),
      relay_(std::make_unique<MainThreadRelay<UnitBannerAd>>(*this)) {}

void UnitBannerAd::Initialize() {
    unit_banner_ad::Info("Attempt to initialize banner: " + BannerUnitId);
    // A unit is shared by its holders, so several may initialize it; the flag keeps the handlers
    // from being added twice. Dispose leaves it set, so a disposed unit does not subscribe again.
    if (initialized_) return;
    initialized_ = true;
    unit_banner_ad::Info("Initializing banner: " + BannerUnitId);
    auto& callbacks = sdk::MaxSdk::BannerCallbacks();
    callbacks.OnAdLoadedEvent += relay_->To(&UnitBannerAd::HandleLoaded, BannerUnitId);
    callbacks.OnAdLoadFailedEvent += relay_->To(&UnitBannerAd::HandleLoadFailed, BannerUnitId);
    callbacks.OnAdClickedEvent += relay_->To(&UnitBannerAd::HandleClicked, BannerUnitId);
    callbacks.OnAdRevenuePaidEvent += relay_->To(&UnitBannerAd::HandleRevenuePaid, BannerUnitId);
    callbacks.OnAdExpandedEvent += relay_->To(&UnitBannerAd::HandleExpanded, BannerUnitId);
    callbacks.OnAdCollapsedEvent += relay_->To(&UnitBannerAd::HandleCollapsed, BannerUnitId);
}

void UnitBannerAd::Load() {
    if (!MayLoad()) return;
    if (BannerUnitId.empty()) {
        unit_banner_ad::Info("Banner ID is invalid (" + BannerUnitId + ")");
        return;
    }
    // The records and the loading state are set up before the SDK or Amazon is asked, so an answer
    // finds them ready.
    StartRecords();
    ReportLoading();
    const auto config = ApplovinServiceAccess::ServiceConfig();
    if (config->AmazonAdapterEnabled && config->AmazonBannerEnabled &&
        BannerUnitId == config->BannerID())
        LoadAmazonBanner();
    else
        LoadBannerInternal();
}

void UnitBannerAd::LoadAmazonBanner() {
    // Releasing first moves the counter on, so the new request captures a fresh number. The first
    // request carries 0; a second load drops it and carries 1, and a late answer with 0 is then
    // ignored.
    ReleaseAmazonRequest();
    const auto config = ApplovinServiceAccess::ServiceConfig();
    amazonRequest_ = std::make_unique<sdk::AmazonBannerAdRequest>(
        config->AmazonBannerSize.Width, config->AmazonBannerSize.Height, config->AmazonBannerId());
    ApplovinServiceAccess::OnAmazonAnswer(
        *amazonRequest_,
        [answered = relay_->ToPlain(&UnitBannerAd::OnAmazonAnswered), mainId = config->BannerID(),
         request = amazonRequestNumber_](const char* key, const std::string& raw) {
            // The bid has to be set before the banner is created, and creation happens in the
            // handler called on the next line. The main id is captured by value, so this line
            // needs nothing from the unit.
            sdk::MaxSdk::SetBannerLocalExtraParameter(mainId, key, raw);
            answered(request);
        });
    amazonRequest_->LoadAd();
}

void UnitBannerAd::OnAmazonAnswered(const std::uint64_t& request) {
    // An answer queued before the request was released (by a destroy or a newer load) would
    // bring back a banner nobody wants any more.
    if (request == amazonRequestNumber_) LoadBannerInternal();
}

void UnitBannerAd::ReleaseAmazonRequest() {
    if (!amazonRequest_) return;
    amazonRequest_->DestroyFetchManager();
    amazonRequest_.reset();
    // The number moves on just when a request was dropped, so after a destroy no queued answer
    // matches it.
    ++amazonRequestNumber_;
}

// Converts pixels to density-independent units; density must not be 0. A top offset of 100 at
// density 2 gives 50. At the bottom the offset is measured upwards and the banner's own height
// comes off, since y is its top edge: a safe height of 2000 and a banner height of 50 give (2000 -
// 100) / 2 - 50 = 900. Centre placements give 0.
float UnitBannerAd::OffsetBannerY(int placement, float offsetPixels, float density,
                                  float safeAreaHeight, float adaptiveHeight) {
    using Position = sdk::MaxBannerPosition;
    switch (static_cast<Position>(placement)) {
    case Position::TopLeft:
    case Position::TopCenter:
    case Position::TopRight: return offsetPixels / density;
    case Position::BottomLeft:
    case Position::BottomCenter:
    case Position::BottomRight: return (safeAreaHeight - offsetPixels) / density - adaptiveHeight;
    case Position::Centered:
    case Position::CenterLeft:
    case Position::CenterRight: break;
    }
    return 0;
}

void UnitBannerAd::LoadBannerInternal() {
    unit_banner_ad::Info("Will create and load banner: " + BannerUnitId);
    const auto config = ApplovinServiceAccess::ServiceConfig();
    const auto& safeArea = engine::Application::SafeArea();
    const float density = sdk::MaxSdk::GetScreenDensity();
    // Kept for later sizing, as AdjustBannerSizeForNetwork has no other source for the width. A
    // safe area 1080 pixels wide at density 3 gives 360.
    dpScreenWidth_ = safeArea.width / density;
    const int offset = config->BannerVerticalOffset();
    if (offset == 0) {
        sdk::MaxSdk::CreateBanner(BannerUnitId, config->BannerPlacement());
    } else {
        const float y = OffsetBannerY(static_cast<int>(config->BannerPlacement()),
                                      static_cast<float>(offset), density, safeArea.height,
                                      sdk::MaxSdk::GetAdaptiveBannerHeight(dpScreenWidth_));
        // A banner placed by coordinates starts at the left edge, so it is given the full width
        // explicitly.
        sdk::MaxSdk::CreateBanner(BannerUnitId, 0, y);
        sdk::MaxSdk::SetBannerWidth(BannerUnitId, dpScreenWidth_);
    }
    if (!config->AdaptiveBanner)
        sdk::MaxSdk::SetBannerExtraParameter(BannerUnitId, "adaptive_banner", "false");
    sdk::MaxSdk::SetBannerBackgroundColor(BannerUnitId, config->BannerBackgroundColor);
    sdk::MaxSdk::SetBannerCustomData(BannerUnitId, customData_);
    unit_banner_ad::Info("Created banner, loading: " + BannerUnitId);
}

void UnitBannerAd::Show(const std::optional<std::string>& adTag) {
    unit_banner_ad::Info("Attempt to show banner: " + BannerUnitId);
    // Without a tag the placement set earlier stays in force.
    if (adTag && !adTag->empty()) sdk::MaxSdk::SetBannerPlacement(BannerUnitId, *adTag);
    AdjustBannerSizeForNetwork();
    ReportShown();
}

float UnitBannerAd::WidthForNetwork(const std::string& networkName, float dpScreenWidth) {
    if (unit_banner_ad::Lower(networkName) != "google admob") return dpScreenWidth;
    // A width of 360 gives 342, the 95 % share; 330 gives the floor of 320; 800 gives 780, as 760
    // is below that floor; 1000 gives 950.
    return std::max(0.95f * dpScreenWidth, dpScreenWidth >= 780 ? 780.f : 320.f);
}

void UnitBannerAd::AdjustBannerSizeForNetwork() {
    unit_banner_ad::Info("showed banner network name : " + networkName_);
    // The width is changed while the banner is hidden. These calls go straight to the SDK, so the
    // unit reports no hide to its listeners.
    sdk::MaxSdk::HideBanner(BannerUnitId);
    sdk::MaxSdk::SetBannerWidth(BannerUnitId, WidthForNetwork(networkName_, dpScreenWidth_));
    sdk::MaxSdk::ShowBanner(BannerUnitId);
    framework::Coroutines::Extensions::Start(unit_banner_ad::PrintBannerLayout(BannerUnitId));
}

void UnitBannerAd::Hide() {
    unit_banner_ad::Info("Hide banner: " + BannerUnitId);
    sdk::MaxSdk::HideBanner(BannerUnitId);
    ReportHidden();
}

void UnitBannerAd::Destroy() {
    unit_banner_ad::Info("Destroy banner: " + BannerUnitId);
    ReleaseAmazonRequest();
    sdk::MaxSdk::DestroyBanner(BannerUnitId);
    ReportDestroyed();
}

void UnitBannerAd::Dispose() {
    Hide();
    Destroy();
    // Replaced last, and not just reset, because a later Amazon load still binds its answer
    // through relay_.
    relay_ = std::make_unique<MainThreadRelay<UnitBannerAd>>(*this);
}

void UnitBannerAd::HandleLoaded(const sdk::MaxAdInfo& info) {
    // The name comes first because the resize depends on it: a new ad in a showing banner may be
    // from another network and need another width.
    networkName_ = info.NetworkName;
    if (isShowing_) AdjustBannerSizeForNetwork();
    unit_banner_ad::Info("OnBannerAdLoaded: " + BannerUnitId);
    ApplovinServiceAccess::Logger().Info(info.ToString());
    // Set before the load is reported, so a listener that reads Revenue() gets the new ad's value.
    revenue_ = info.Revenue;
    ReportViewLoaded(info);
}

void UnitBannerAd::HandleLoadFailed(const sdk::MaxErrorInfo& error) {
    unit_banner_ad::Info("OnBannerAdLoadFailed: " + BannerUnitId);
    ApplovinServiceAccess::Logger().Info(error.ToString());
    ReportViewLoadFailed(error);
}

void UnitBannerAd::HandleClicked(const sdk::MaxAdInfo&) {
    unit_banner_ad::Info("OnBannerAdClicked: " + BannerUnitId);
    Clicked.Raise();
}

// A fresh record also leaves the earlier one unchanged for whoever still holds it.
void UnitBannerAd::HandleRevenuePaid(const sdk::MaxAdInfo& info) {
    unit_banner_ad::Info("OnBannerAdRevenuePaid: " + BannerUnitId);
    // Each revenue report of a banner is a record of its own.
    records_.RevenueData = std::make_shared<AdRevenueDTO>();
    ReportRevenue(info.Revenue);
}

// Expanding and collapsing change no state and raise no event.
void UnitBannerAd::HandleExpanded(const sdk::MaxAdInfo&) {
    engine::EngineLog::Log(std::string(unit_banner_ad::kTag) + "OnBannerAdExpanded: " +
                           BannerUnitId);
}

void UnitBannerAd::HandleCollapsed(const sdk::MaxAdInfo&) {
    unit_banner_ad::Info("OnBannerAdCollapsed: " + BannerUnitId);
}

} // namespace services
