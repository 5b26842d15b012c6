/*
 * Drives one MREC view through the MAX SDK. Calls go out directly and update the unit's flags at
 * once, while the SDK's answers come back through `relay_` to the `Handle...` methods, which log
 * them and mostly pass them to the base class's reports. `Initialize` has to run before `Load`, or
 * the answers to that load reach nobody.
 */
#include "services/ads/applovin/MrecAd.h"

#include "sdk/applovin/MaxSdk.h"
#include "services/ads/applovin/ApplovinServiceAccess.h"

namespace services::applovin {

namespace mrec_ad {

constexpr const char* kFormat = "MREC";

} // namespace mrec_ad

MrecAd::MrecAd() : MaxViewAdUnit(mrec_ad::kFormat, ApplovinServiceAccess::CustomData()) {}

std::string MrecAd::AdUnitId() { return ApplovinServiceAccess::ServiceConfig()->MrecID(); }

bool MrecAd::Enabled() const { return !AdUnitId().empty(); }

void MrecAd::Initialize() {
    auto& callbacks = sdk::MaxSdk::MRecCallbacks();
    // No unit id is given to `To`, so callbacks of any MREC unit are handled, not just those of
    // the configured one.
    callbacks.OnAdLoadedEvent += relay_.To(&MrecAd::HandleLoaded);
    callbacks.OnAdLoadFailedEvent += relay_.To(&MrecAd::HandleLoadFailed);
    callbacks.OnAdClickedEvent += relay_.To(&MrecAd::HandleClicked);
    callbacks.OnAdRevenuePaidEvent += relay_.To(&MrecAd::HandleRevenuePaid);
    callbacks.OnAdExpandedEvent += relay_.To(&MrecAd::HandleExpanded);
    callbacks.OnAdCollapsedEvent += relay_.To(&MrecAd::HandleCollapsed);
}

void MrecAd::Load() {
    // Comes first so that a load asked for while blocked is remembered. A view that is already
    // loaded needs `Destroy` before it can be created again.
    if (!MayLoad()) return;
    const std::string id = AdUnitId();
    if (id.empty()) {
        ApplovinServiceAccess::Logger().Error("Mrec ID is invalid");
        return;
    }
    // Only after the checks: a refused load leaves the records of the previous one in place.
    StartRecords();
    sdk::MaxSdk::CreateMRec(id, sdk::MaxBannerPosition::Centered);
    sdk::MaxSdk::SetMRecCustomData(id, customData_);
    ReportLoading();
}

void MrecAd::Show(const std::optional<std::string>& adTag) {
    const std::string id = AdUnitId();
    // An absent or empty tag leaves the placement set by an earlier show unchanged.
    if (adTag && !adTag->empty()) sdk::MaxSdk::SetMRecPlacement(id, *adTag);
    sdk::MaxSdk::ShowMRec(id);
    ReportShown();
}

void MrecAd::Hide() {
    sdk::MaxSdk::HideMRec(AdUnitId());
    // The view still counts as loaded, so a later `Load` does nothing and `Show` can follow
    // directly.
    ReportHidden();
}

void MrecAd::Destroy() {
    sdk::MaxSdk::DestroyMRec(AdUnitId());
    ReportDestroyed();
}

void MrecAd::HandleLoaded(const sdk::MaxAdInfo& info) {
    const auto& log = ApplovinServiceAccess::Logger();
    log.Debug("OnMrecAdLoaded: " + info.AdUnitIdentifier);
    log.Debug(info.ToString());
    ReportViewLoaded(info);
}

void MrecAd::HandleLoadFailed(const sdk::MaxErrorInfo& error) {
    const auto& log = ApplovinServiceAccess::Logger();
    // The relay does not pass on the unit id it received, so the configured one is logged.
    log.Error("OnMrecAdLoadFailed: " + AdUnitId());
    log.Error(error.ToString());
    ReportViewLoadFailed(error);
}

void MrecAd::HandleClicked(const sdk::MaxAdInfo& info) {
    ApplovinServiceAccess::Logger().Debug("OnMrecAdClicked: " + info.AdUnitIdentifier);
    Clicked.Raise();
}

void MrecAd::HandleRevenuePaid(const sdk::MaxAdInfo& info) {
    ApplovinServiceAccess::Logger().Debug("OnMrecAdRevenuePaid: " + info.AdUnitIdentifier);
    ReportRevenue(info.Revenue);
}

void MrecAd::HandleExpanded(const sdk::MaxAdInfo& info) {
    ApplovinServiceAccess::Logger().Debug("OnMrecAdExpanded: " + info.AdUnitIdentifier);
}

void MrecAd::HandleCollapsed(const sdk::MaxAdInfo& info) {
    ApplovinServiceAccess::Logger().Debug("OnMrecAdCollapsed: " + info.AdUnitIdentifier);
}

} // namespace services::applovin
