/*
 * Forwards purchases and AdMob revenue to the Admost SDK, and takes its own readiness from an
 * initialization bridge instead of starting the SDK itself. The bridge must be handed over through
 * RegisterHooks before Initialize runs, or initialization fails at once. Success, timeout and a
 * missing bridge all report through the one stored result callback. Purchase and custom events go
 * through WhenInitialized, while AdMob revenue goes straight to the SDK.
 */
#include "services/analytics/AdmostAnalyticsService.h"

#include "framework/module/InitializationLifecycle.h"
#include "framework/runtime/TimeoutManager.h"
#include "sdk/admost/AdmostAnalytics.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace services {

namespace admost_analytics_service {

// Matching is exact and case-sensitive: "MREC" is reported as BANNER, while "banner" gives no
// format.
std::optional<sdk::AdmostAnalytics::AdFormat> ReportedFormat(const std::string& adFormat) {
    using Format = sdk::AdmostAnalytics::AdFormat;
    const std::pair<const char*, Format> formats[] = {
        {"BANNER", Format::BANNER}, {"INTER", Format::INTER},     {"REWARDED", Format::REWARDED},
        {"MREC", Format::BANNER},   {"APPOPEN", Format::APPOPEN}, {"LEADER", Format::LEADER},
    };
    for (const auto& [name, format] : formats) {
        if (adFormat == name) return format;
    }
    return std::nullopt;
}

// An empty string counts as blank, since all_of is true on an empty range. The unsigned char
// parameter keeps negative char values out of isspace, where they would be undefined behaviour.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace admost_analytics_service

// The bridge is handed over before the base hooks are registered, so an Initialize reached through
// them finds it.
void AdmostAnalyticsService::RegisterHooks(framework::InitializationLifecycle& bridge) {
    Instance().UseBridge(bridge);
    PellmorService::RegisterHooks();
}

framework::TimeoutCallback AdmostAnalyticsService::TimeoutListener() {
    return framework::TimeoutCallback{
        .owner = this, .operation = "OnAdmostTimeout", .action = [this] {
            Logger().Info("Initialized with failure. Reason: Timeout");
            _resultCallback(framework::InitializationResult::FailedToInitialize);
        }};
}

void AdmostAnalyticsService::Initialize(SetResult setResult) {
    _resultCallback = std::move(setResult);
    if (!bridge_) {
        Logger().Error("Admost bridge is not set");
        _resultCallback(framework::InitializationResult::FailedToInitialize);
        return;
    }
    const std::string context(framework::TimeoutManager::InitializationContext);
    // Listening starts before the wait on the bridge, because an already initialized bridge runs
    // the action immediately and that action stops the listening.
    if (auto timeouts = framework::TimeoutManager::Instance())
        timeouts->StartListeningForTimeout(context, TimeoutListener());
    WhenBridgeInitialized([this, context] {
        if (auto timeouts = framework::TimeoutManager::Instance())
            timeouts->StopListeningForTimeout(context, TimeoutListener());
        _resultCallback(framework::InitializationResult::Initialized);
    });
}

// Runs the action at once if the bridge is ready, otherwise on its first later change to
// Initialized. Other results are passed over and the subscription stays.
void AdmostAnalyticsService::WhenBridgeInitialized(std::function<void()> action) {
    auto& state = bridge_->State();
    if (state.Value() == framework::InitializationResult::Initialized) {
        action();
        return;
    }
    // The token is shared because the lambda is built before Subscribe returns the value it needs
    // to unsubscribe.
    auto token = std::make_shared<framework::SubscriptionToken>(0);
    *token = state.Subscribe([&state, token, action = std::move(action)](
                                 bool init, const framework::InitializationResult& result) {
        if (init || result != framework::InitializationResult::Initialized) return;
        // Unsubscribing first keeps a later change from running the action again.
        state.Unsubscribe(*token);
        action();
    });
}

// The arguments are captured by value, as the send may run after the caller's object is gone.
void AdmostAnalyticsService::SendIapEvent(const AdmostIapEventArgs& args) {
    WhenInitialized(
        [this, args] {
            if (admost_analytics_service::IsBlank(args.receipt)) {
                Logger().Error("receipt is invalid");
                return;
            }
            sdk::AdmostAnalytics::TrackIapAndroid(
                args.receipt, sdk::AdmostAnalytics::Decimal::FromFloat(args.localPrice),
                args.isoCurrencyCode, args.tags);
        },
        "SendIapEvent");
}

void AdmostAnalyticsService::TrackAdmobRevenue(const std::string& adFormat, double revenue,
                                               const std::string& placementId,
                                               const std::string& adUnitId) {
    const auto format = admost_analytics_service::ReportedFormat(adFormat);
    if (!format) {
        framework::LogManager::GetLogger("AdmostAnalyticsService")
            ->Error(adFormat + " is not recognized. Failed to send admob mediation revenue.");
        return;
    }
    sdk::AdmostAnalytics::TrackAdmobMediationRevenue(*format, revenue, placementId, adUnitId);
}

void AdmostAnalyticsService::SendCustom(const std::string&,
                                        const std::optional<AnalyticsParameters>&) {
    WhenInitialized([this] { Logger().Warn("Sending custom events is not available"); },
                    "SendCustom");
}

} // namespace services
