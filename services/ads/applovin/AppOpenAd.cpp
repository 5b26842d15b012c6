/*
 * Drives one app-open ad through the MAX SDK. Initialize hooks the handlers to the SDK's
 * callbacks, Load and Show send requests, and the handlers log each answer and turn it into the
 * shared reports and events. Initialize has to run before the first Load, or the answers to that
 * load reach no handler.
 */
#include "services/ads/applovin/AppOpenAd.h"

#include "sdk/applovin/MaxSdk.h"
#include "services/ads/applovin/ApplovinServiceAccess.h"

namespace services::applovin {

namespace app_open_ad {

constexpr const char* kFormat = "APPOPEN";

} // namespace app_open_ad

AppOpenAd::AppOpenAd() : MaxAdUnit(app_open_ad::kFormat, ApplovinServiceAccess::CustomData()) {}

std::string AppOpenAd::AdUnitId() { return ApplovinServiceAccess::ServiceConfig()->AppOpenID(); }

bool AppOpenAd::Enabled() const { return !AdUnitId().empty(); }

// The checks run from cheap to specific: an empty id or an SDK that has not started ends the test
// before the SDK is asked about the unit.
bool AppOpenAd::IsLoaded() const {
    return Enabled() && sdk::MaxSdk::IsInitialized() && sdk::MaxSdk::IsAppOpenAdReady(AdUnitId());
}

void AppOpenAd::Initialize() {
    auto& callbacks = sdk::MaxSdk::AppOpenCallbacks();
    callbacks.OnAdLoadedEvent += relay_.To(&AppOpenAd::HandleLoaded);
    callbacks.OnAdLoadFailedEvent += relay_.To(&AppOpenAd::HandleLoadFailed);
    callbacks.OnAdDisplayedEvent += relay_.To(&AppOpenAd::HandleDisplayed);
    callbacks.OnAdClickedEvent += relay_.To(&AppOpenAd::HandleClicked);
    callbacks.OnAdRevenuePaidEvent += relay_.To(&AppOpenAd::HandleRevenuePaid);
    callbacks.OnAdHiddenEvent += relay_.To(&AppOpenAd::HandleHidden);
    callbacks.OnAdDisplayFailedEvent += relay_.To(&AppOpenAd::HandleDisplayFailed);
}

void AppOpenAd::Load() {
    // One request at a time: a ready ad or a load under way makes this call do nothing.
    if (IsLoaded() || isLoading_) return;
    const std::string id = AdUnitId();
    if (id.empty()) {
        ApplovinServiceAccess::Logger().Error("App Open ID is invalid");
        return;
    }
    StartRecords();
    sdk::MaxSdk::LoadAppOpenAd(id);
    LoadedStatusChanged.Raise();
    isLoading_ = true;
}

// Readiness is not checked here; a missing tag reaches the SDK as an empty string.
void AppOpenAd::Show(const std::optional<std::string>& adTag) {
    sdk::MaxSdk::ShowAppOpenAd(AdUnitId(), adTag.value_or(""), customData_);
}

void AppOpenAd::HandleLoaded(const sdk::MaxAdInfo& info) {
    const auto& log = ApplovinServiceAccess::Logger();
    log.Debug("OnAppOpenAdLoaded: " + info.AdUnitIdentifier);
    log.Debug(info.ToString());
    ReportLoaded(info, false);
}

void AppOpenAd::HandleLoadFailed(const sdk::MaxErrorInfo& error) {
    const auto& log = ApplovinServiceAccess::Logger();
    // The error is passed without ad info, so the log names the configured id.
    log.Error("OnAppOpenAdLoadFailed: " + AdUnitId());
    log.Error(error.ToString());
    ReportLoadFailed(error);
}

void AppOpenAd::HandleDisplayed(const sdk::MaxAdInfo& info) {
    ApplovinServiceAccess::Logger().Debug("OnAppOpenAdDisplayed: " + info.AdUnitIdentifier);
    ReportShown();
}

void AppOpenAd::HandleClicked(const sdk::MaxAdInfo& info) {
    ApplovinServiceAccess::Logger().Debug("OnAppOpenAdClicked: " + info.AdUnitIdentifier);
    Clicked.Raise();
}

void AppOpenAd::HandleRevenuePaid(const sdk::MaxAdInfo& info) {
    ApplovinServiceAccess::Logger().Debug("OnAppOpenAdRevenuePaid: " + info.AdUnitIdentifier);
    ReportRevenue(info.Revenue);
}

void AppOpenAd::HandleHidden(const sdk::MaxAdInfo& info) {
    ApplovinServiceAccess::Logger().Debug("OnAppOpenAdHidden: " + info.AdUnitIdentifier);
    // Cleared before the event, so a subscriber that reads the flag already sees the ad as gone.
    isShowing_ = false;
    // Closed carries a watched flag; hiding an app-open ad reports true, with no aborted case.
    Closed.Raise(true);
}

void AppOpenAd::HandleDisplayFailed(const sdk::MaxErrorInfo& error, const sdk::MaxAdInfo& info) {
    const auto& log = ApplovinServiceAccess::Logger();
    log.Error("OnAppOpenAdFailedToDisplay: " + info.AdUnitIdentifier);
    log.Error(error.ToString());
    ReportDisplayFailed(error);
}

} // namespace services::applovin
