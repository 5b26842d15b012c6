/*
 * Drives one MAX ad unit through the function table of its format. Initialize subscribes the
 * handlers to the SDK callbacks, so it must come before a load whose answer matters. Load passes
 * the block, duplicate and id checks and then goes to MAX, directly or by way of Amazon. The
 * answers return through the Handle methods, which log, update the state and report to the ad's
 * subscribers.
 */
#include "services/ads/applovin/units/UnitFullScreenAd.h"

#include "engine/text/TextFormat.h"
#include "engine/text/TrimBlanks.h"
#include "sdk/applovin/MaxSdk.h"
#include "services/ads/applovin/ApplovinServiceAccess.h"

namespace services {

// An id of blanks only is trimmed to an empty one, which disables the unit: Enabled and IsLoaded
// give false and Load stops at its id check.
UnitFullScreenAd::UnitFullScreenAd(const UnitFullScreenFormat& format, const std::string& adUnitId)
    : MaxAdUnit(format.format, ApplovinServiceAccess::CustomData()),
      AdUnitId(engine::TrimBlanks(adUnitId)),
      format_(format) {}

bool UnitFullScreenAd::IsLoaded() const {
    // The order matters: the SDK is asked about readiness only with a usable id and after it has
    // been initialized.
    return !AdUnitId.empty() && sdk::MaxSdk::IsInitialized() && format_.isReady(AdUnitId);
}

void UnitFullScreenAd::Initialize() {
    const auto& log = ApplovinServiceAccess::Logger();
    log.Info(std::string(format_.initializeTag) + "Attempt to initialize ad: " + AdUnitId);
    if (initialized_) return;
    // Guards Subscribe, since a second subscription would make each SDK callback run its handler
    // twice.
    initialized_ = true;
    log.Info(std::string(format_.initializeTag) + "Initializing ad: " + AdUnitId);
    Subscribe();
}

void UnitFullScreenAd::Load() {
    const auto& log = ApplovinServiceAccess::Logger();
    const std::string tag = format_.logTag;
    if (format_.logsLoads) log.Debug(tag + "Load requested for " + AdUnitId);
    // The block comes first, so that a request made while blocked is remembered even if the unit
    // is loaded or loading; the checks below are then made at the unblock.
    if (block_.Defer()) {
        if (format_.logsLoads) log.Debug(tag + "Load blocked for " + AdUnitId);
        return;
    }
    // Makes repeated requests harmless, which MultiFullScreenAd::Load relies on when it asks every
    // unit.
    if (IsLoaded() || isLoading_) {
        if (format_.logsLoads)
            log.Debug(tag + engine::TextFormat::FormatInvariant("IsLoading: {0}, IsLoaded: {1} {2}",
                                                                isLoading_, IsLoaded(), AdUnitId));
        return;
    }
    if (AdUnitId.empty()) {
        log.Error(format_.invalidIdError);
        return;
    }
    if (format_.logsLoads) log.Debug(tag + "Starting load for " + AdUnitId);
    StartLoad();
    LoadedStatusChanged.Raise();
    isLoading_ = true;
}

void UnitFullScreenAd::StartLoad() {
    StartRecords();
    const auto config = ApplovinServiceAccess::ServiceConfig();
    if (config->AmazonAdapterEnabled && format_.amazonEligible(*config, AdUnitId))
        LoadThroughAmazon();
    else
        format_.load(AdUnitId);
}

void UnitFullScreenAd::LoadThroughAmazon() {
    // The stored request also marks that Amazon was asked. The first eligible load creates it and
    // waits for the answer; the second and later ones find it and go straight to MAX.
    if (amazonRequest_) {
        format_.load(AdUnitId);
        return;
    }
    const auto config = ApplovinServiceAccess::ServiceConfig();
    amazonRequest_ = std::make_unique<sdk::AmazonVideoAdRequest>(
        config->AmazonVideoSize.Width, config->AmazonVideoSize.Height,
        format_.amazonSlotId(*config));
    // The handler captures the format and a copy of the id but not the unit, so it does not touch
    // the unit's members when the answer arrives.
    ApplovinServiceAccess::OnAmazonAnswer(
        *amazonRequest_,
        [format = &format_, unit = AdUnitId](const char* key, const std::string& raw) {
            // Set before the load is queued, so that MAX already has Amazon's answer when the main
            // thread starts the load.
            format->setLocalExtraParameter(unit, key, raw);
            MainThreadRelay<UnitFullScreenAd>::Enqueue([format, unit] { format->load(unit); });
        });
    amazonRequest_->LoadAd();
}

void UnitFullScreenAd::Show(const std::optional<std::string>& adTag) {
    if (format_.logsLoads)
        ApplovinServiceAccess::Logger().Debug(std::string(format_.logTag) +
                                              "Request interstitial show: " + AdUnitId);
    format_.show(AdUnitId, adTag.value_or(""), customData_);
}

// Holds back later calls of Load only. A load already begun goes on, also one still waiting for
// Amazon.
void UnitFullScreenAd::BlockLoad() {
    if (format_.logsLoads)
        ApplovinServiceAccess::Logger().Debug(std::string(format_.logTag) + "Block loading " +
                                              AdUnitId);
    block_.Block();
}

void UnitFullScreenAd::UnblockLoad() {
    if (format_.logsLoads)
        ApplovinServiceAccess::Logger().Debug(std::string(format_.logTag) + "Unblock loading " +
                                              AdUnitId);
    if (block_.Unblock()) Load();
}

// The callback set is shared by the format's units, so each handler goes through Deliver, which
// filters by AdUnitId.
void UnitFullScreenAd::Subscribe() {
    auto& callbacks = format_.callbacks();
    callbacks.OnAdLoadedEvent += Deliver(&UnitFullScreenAd::HandleLoaded);
    callbacks.OnAdLoadFailedEvent += Deliver(&UnitFullScreenAd::HandleLoadFailed);
    callbacks.OnAdDisplayedEvent += Deliver(&UnitFullScreenAd::HandleDisplayed);
    callbacks.OnAdClickedEvent += Deliver(&UnitFullScreenAd::HandleClicked);
    callbacks.OnAdRevenuePaidEvent += Deliver(&UnitFullScreenAd::HandleRevenuePaid);
    callbacks.OnAdHiddenEvent += Deliver(&UnitFullScreenAd::HandleHidden);
    callbacks.OnAdDisplayFailedEvent += Deliver(&UnitFullScreenAd::HandleDisplayFailed);
}

void UnitFullScreenAd::HandleLoaded(const sdk::MaxAdInfo& info) {
    const auto& log = ApplovinServiceAccess::Logger();
    log.Debug(std::string(format_.loadedLine) + AdUnitId);
    log.Debug(std::string(format_.logTag) + info.ToString());
    // Stored before the report, so that whatever the report triggers already scores this unit by
    // its new revenue.
    revenue_ = info.Revenue;
    ReportLoaded(info, true);
}

// revenue_ is left as it was: after a failed load the unit is still scored by the last ad it
// loaded.
void UnitFullScreenAd::HandleLoadFailed(const sdk::MaxErrorInfo& error) {
    const auto& log = ApplovinServiceAccess::Logger();
    log.Error(std::string(format_.loadFailedLine) + AdUnitId);
    log.Error(std::string(format_.logTag) + error.ToString());
    ReportLoadFailed(error);
}

void UnitFullScreenAd::HandleDisplayed(const sdk::MaxAdInfo&) {
    ApplovinServiceAccess::Logger().Debug(std::string(format_.displayedLine) + AdUnitId);
    ReportShown();
}

void UnitFullScreenAd::HandleClicked(const sdk::MaxAdInfo&) {
    ApplovinServiceAccess::Logger().Debug(std::string(format_.clickedLine) + AdUnitId);
    Clicked.Raise();
}

void UnitFullScreenAd::HandleRevenuePaid(const sdk::MaxAdInfo& info) {
    ApplovinServiceAccess::Logger().Debug(std::string(format_.revenuePaidLine) + AdUnitId);
    ReportRevenue(info.Revenue);
}

void UnitFullScreenAd::HandleHidden(const sdk::MaxAdInfo&) {
    ApplovinServiceAccess::Logger().Debug(std::string(format_.hiddenLine) + AdUnitId);
    // Cleared before Closed is raised, so that subscribers who query the unit or load again from
    // there find it no longer showing.
    isShowing_ = false;
    Closed.Raise(ClosedWithReward());
}

void UnitFullScreenAd::HandleDisplayFailed(const sdk::MaxErrorInfo& error,
                                           const sdk::MaxAdInfo&) {
    const auto& log = ApplovinServiceAccess::Logger();
    log.Error(std::string(format_.displayFailedLine) + AdUnitId);
    log.Error(std::string(format_.logTag) + error.ToString());
    ReportDisplayFailed(error);
}

} // namespace services
