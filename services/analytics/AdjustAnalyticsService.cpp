/*
 * Connects the game's analytics, consent, pause, network and deep link signals to the Adjust SDK.
 * Initialize checks the settings, starts the SDK and then passes on the push token, the consents
 * and the connection state. Most send methods hand their work to WhenInitialized, while the store
 * purchase form tracks directly. SDK callbacks come back through the On... methods, which log
 * results or update the attribution. The stored attribution and its delegate share one mutex, and
 * work on stored preferences is queued to the main thread.
 */
#include "services/analytics/AdjustAnalyticsService.h"

#include "engine/application/Application.h"
#include "engine/routine/Scheduler.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/text/TrimBlanks.h"
#include "framework/core/TWUtility.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "framework/runtime/MainThreadDispatcher.h"
#include "framework/runtime/PauseStateManager.h"
#include "sdk/adjust/Adjust.h"
#include "sdk/facebook/FacebookSdk.h"
#include "services/analytics/AttributionInfo.h"
#include "services/analytics/IFirebaseAnalyticsService.h"
#include "services/analytics/NullAttribution.h"
#include "services/analytics/PellmorUtility.h"
#include "services/consent/DataUsageConsentManager.h"
#include "services/notifications/Nudget.h"

#include <algorithm>
#include <cctype>

namespace services {

namespace adjust_analytics_service {

/// The Adjust ad-revenue source of a mediation SDK's name, or empty text.
std::string AdRevenueSource(std::string sdkSource) {
    // Lower-casing first makes the match ignore case, and searching for a substring lets decorated
    // names through: "AppLovin MAX" contains "applovin" and gives "applovin_max_sdk". A name that
    // matches no entry gives empty text, which SendAdRevenue rejects.
    std::transform(sdkSource.begin(), sdkSource.end(), sdkSource.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::pair<const char*, const char*> sources[] = {{"applovin", "applovin_max_sdk"},
                                                           {"admost", "admost_sdk"},
                                                           {"admob", "admob_sdk"},
                                                           {"ironsource", "ironsource_sdk"}};
    for (const auto& [name, source] : sources) {
        if (sdkSource.find(name) != std::string::npos) return source;
    }
    return {};
}

/// "1" for Yes, "0" for No.
std::string Flag(UserResponse response) {
    // Unknown would also come out as "0", so callers must filter it out first, or an unanswered
    // question would be sent as a refusal.
    return response == UserResponse::Yes ? "1" : "0";
}

/// The Debug lines of a tracking result: the heading, then a labelled line per present field.
class ResultLines {
public:
    /// The heading and the fields every result has.
    template <class Result> ResultLines(std::string heading, const Result& result) {
        // A result with a message and a timestamp but no adid gives three lines: the heading,
        // "Message: ..." and "Timestamp: ...".
        lines_.push_back(std::move(heading));
        Add("Message: ", result.message).Add("Timestamp: ", result.timestamp);
        Add("Adid: ", result.adid);
    }
    // Returns the object itself so that calls can be chained on a temporary. The temporary lives
    // until the end of the full statement, so the chain must finish with WriteTo in that same
    // statement.
    ResultLines& Add(const char* label, const std::optional<std::string>& value) {
        if (value) lines_.push_back(label + *value);
        return *this;
    }
    // For plain booleans, which have no absent state, so the line is written for false too.
    ResultLines& AddAlways(const char* label, bool value) {
        lines_.push_back(std::string(label) + (value ? "True" : "False"));
        return *this;
    }
    ResultLines& AddJson(const std::optional<nlohmann::json>& json) {
        if (json) lines_.push_back("JsonResponse: " + json->dump());
        return *this;
    }
    void WriteTo(const framework::ILog& log) const {
        for (const auto& line : lines_) log.Debug(line);
    }

private:
    std::vector<std::string> lines_;
};

} // namespace adjust_analytics_service

std::shared_ptr<AdjustAnalyticsServiceConfig> AdjustAnalyticsService::ServiceConfig() {
    // Goes through LoadConfig on each call, and the result may be null. Initialize refuses to
    // start without settings, and the methods it calls afterwards rely on that check. Code that
    // can run earlier, such as PurchaseRevenue, tests for null itself.
    return framework::TWUtility::LoadConfig<AdjustAnalyticsServiceConfig>();
}

void AdjustAnalyticsService::Initialize(SetResult setResult) {
    auto config = ServiceConfig();
    if (!config || config->androidAppToken.empty()) {
        Logger().Error("App Token is invalid.");
        // The reason is recorded before the result is published, so whoever reacts to the failure
        // can already read it.
        SetFailureReason(framework::FailureReason::InvalidConfig);
        setResult(framework::InitializationResult::FailedToInitialize);
        return;
    }
    // Read on the main thread, so the SDK's threads may queue work later.
    framework::MainThreadDispatcher::Instance();
    // The subscription covers links opened while the app is running. The check after it covers a
    // link that was already present when the service started.
    engine::Application::DeepLinkActivated().Subscribe(
        [](const std::string& link) { sdk::Adjust::ProcessDeeplink(link); });
    if (!engine::Application::AbsoluteUrl().empty())
        sdk::Adjust::ProcessDeeplink(engine::Application::AbsoluteUrl());
    // The SDK is started before the push token, consents and connection state are passed to it.
    // Subscribing to consent updates comes after the first ApplyConsents, so later answers repeat
    // the whole set.
    StartSdk();
    SendPushToken();
    ApplyConsents();
    FollowPauseAndNetwork();
    setResult(framework::InitializationResult::Initialized);
    DataUsageConsentManager::ConsentUpdated().Subscribe([this] { ApplyConsents(); });
    // Firebase is optional: without that service, or if it fails to initialize, the stored tracker
    // is simply not mirrored.
    if (auto firebase = Pellmor::Service<IFirebaseAnalyticsService>()) {
        firebase->WhenReady([this](framework::InitializationResult result) {
            if (result == framework::InitializationResult::Initialized) MirrorTrackerToFirebase();
        });
    }
}

void AdjustAnalyticsService::StartSdk() {
    // Used without a null check, because Initialize has already returned early when the settings
    // or the token are missing.
    const auto config = ServiceConfig();
    sdk::AdjustConfig sdkConfig;
    sdkConfig.appToken = config->androidAppToken;
    sdkConfig.environment = config->Environment;
    // Adjust accepts the Suppress level only when it is allowed separately, so the permission is
    // derived from the chosen level and stays false for the others.
    sdkConfig.allowSuppressLogLevel = config->AdjustLogLevel == sdk::AdjustLogLevel::Suppress;
    sdkConfig.logLevel = config->AdjustLogLevel;
    sdkConfig.sendInBackground = config->sendInBackground;
    sdkConfig.launchDeferredDeeplink = config->launchDeferredDeeplink;
    sdkConfig.defaultTracker = config->defaultTracker;
    sdkConfig.needsCost = config->needsCost;
    sdkConfig.preinstallTracking = config->preinstallTracking;
    sdkConfig.preinstallFilePath = config->preinstallFilePath;
    sdkConfig.adServicesInfoReading = config->adServicesInfoReading;
    sdkConfig.idfaInfoReading = config->idfaInfoReading;
    sdkConfig.coppaCompliant = config->coppaCompliant;
    sdkConfig.playStoreKidsApp = config->playStoreKidsApp;
    sdkConfig.linkMe = config->linkMe;
    sdkConfig.skAdNetworkHandling = config->skAdNetworkHandling;
    // A blank id leaves fbAppId unset. Trimming serves only this test: the id is passed on as
    // Facebook's SDK returned it.
    if (const auto facebookAppId = sdk::FacebookSdk::AppId();
        !engine::TrimBlanks(facebookAppId).empty()) {
        Logger().Debug("Setting Facebook App Id: " + facebookAppId);
        sdkConfig.fbAppId = facebookAppId;
    }
    // The callbacks capture this and are kept by the SDK, so the service must outlive their use.
    sdkConfig.eventSuccess = [this](const sdk::AdjustEventSuccess& r) { OnEventTracked(r); };
    sdkConfig.eventFailure = [this](const sdk::AdjustEventFailure& r) { OnEventFailed(r); };
    sdkConfig.sessionSuccess = [this](const sdk::AdjustSessionSuccess& r) { OnSessionTracked(r); };
    sdkConfig.sessionFailure = [this](const sdk::AdjustSessionFailure& r) { OnSessionFailed(r); };
    sdkConfig.deferredDeeplink = [this](const std::string& link) { OnDeferredDeeplink(link); };
    sdkConfig.attributionChanged = [this](const sdk::AdjustAttribution& attribution) {
        OnAttributionChanged(attribution);
    };
    sdk::Adjust::InitSdk(std::move(sdkConfig));
}

void AdjustAnalyticsService::SendPushToken() {
    // The token lets Adjust tell an uninstall from a quiet player.
    Nudget::Instance().WhenReady([this](framework::InitializationResult result) {
        // Read inside the callback, once the notification service has reported its result. A
        // failed start or an empty token sends nothing.
        const auto& token = Nudget::DeviceToken();
        if (result != framework::InitializationResult::Initialized || token.empty()) return;
        sdk::Adjust::SetPushToken(token);
        Logger().Debug("SendTokenForUninstallTrack: " + token);
    });
}

// Runs at start and again on every consent update, sending the current answers in full each time.
// An Unknown measurement answer is skipped, so Adjust is told neither yes nor no until the player
// has answered.
void AdjustAnalyticsService::ApplyConsents() {
    const auto measurement = DataUsageConsentManager::GetConsent(std::string(ADJUST_TEMPLATE_ID));
    if (measurement != UserResponse::Unknown) {
        sdk::Adjust::TrackMeasurementConsent(measurement == UserResponse::Yes);
        Logger().DebugFormat("Track Measurement Consent: {0}", {ToString(measurement)});
    }
    ApplyGoogleConsent();
    ApplyPartnerConsents();
}

// Sends Google's consent signals as granular options of one sharing object. For a player in the
// EEA who allowed personalization but has not answered on user data, it carries eea = "1" and
// ad_personalization = "1", and leaves ad_user_data out.
void AdjustAnalyticsService::ApplyGoogleConsent() {
    using adjust_analytics_service::Flag;
    const auto personalization = DataUsageConsentManager::GetConsent(
        GOOGLE_ADVERSTING_PLATFORM_VENDOR_ID, GOOGLE_AD_PERSONALIZATION_PURPOSE_IDS);
    const auto userData = DataUsageConsentManager::GetConsent(GOOGLE_ADVERSTING_PLATFORM_VENDOR_ID,
                                                              GOOGLE_AD_USER_DATA_PURPOSE_IDS);
    const bool eea = DataUsageConsentManager::CurrentArea() == Area::EuropeEconomicArea;
    // The nullopt leaves the general third-party sharing switch alone, so only the options added
    // below are stated.
    sdk::AdjustThirdPartySharing sharing(std::nullopt);
    sharing.AddGranularOption("google_dma", "eea", eea ? "1" : "0");
    if (personalization != UserResponse::Unknown)
        sharing.AddGranularOption("google_dma", "ad_personalization", Flag(personalization));
    if (userData != UserResponse::Unknown)
        sharing.AddGranularOption("google_dma", "ad_user_data", Flag(userData));
    sdk::Adjust::TrackThirdPartySharing(sharing);
    Logger().DebugFormat("Third Party Sharing Settings has set for Google. Ad Personalization "
                         "Consent = {0}; Ad User Data Consent = {1}; Is EEA User = {2}",
                         {ToString(personalization), ToString(userData), eea});
}

void AdjustAnalyticsService::ApplyPartnerConsents() {
    for (const auto& [partner, templateId] : ServiceConfig()->partnerSharingDictonary) {
        const auto answer = DataUsageConsentManager::GetConsent(templateId);
        // Partners without an answer are skipped and the loop goes on, so one open question does
        // not hold back the others.
        if (answer == UserResponse::Unknown) continue;
        const bool shared = answer == UserResponse::Yes;
        // A new object for each partner keeps one partner's settings out of another's call. The
        // answer applies alike to installs, events and sessions: a No sends false for all three.
        sdk::AdjustThirdPartySharing sharing(std::nullopt);
        for (const char* kind : {"install", "events", "sessions"})
            sharing.AddPartnerSharingSetting(partner, kind, shared);
        sdk::Adjust::TrackThirdPartySharing(sharing);
        Logger().DebugFormat("Third Party Sharing Settings has set for {0} ({1}). Consent = {2}",
                             {partner, templateId, ToString(answer)});
    }
}

void AdjustAnalyticsService::FollowPauseAndNetwork() {
    framework::PauseStateManager::Paused().Subscribe([](bool init, bool paused) {
        // The init notification is not a real pause or resume, so it is not forwarded to the SDK.
        if (init) return;
        if (paused)
            sdk::Adjust::OnPause();
        else
            sdk::Adjust::OnResume();
    });
    // Any reachable state, whatever the kind of connection, switches the SDK back to online mode.
    framework::InternetConnectionManager::NetworkReachabilityChanged().Subscribe(
        [](engine::NetworkReachability reachability) {
            if (reachability == engine::NetworkReachability::NotReachable)
                sdk::Adjust::SwitchToOfflineMode();
            else
                sdk::Adjust::SwitchBackToOnlineMode();
        });
    // The subscription reacts to changes, so this check covers an app that is already offline when
    // it starts.
    if (engine::Application::InternetReachability() == engine::NetworkReachability::NotReachable)
        sdk::Adjust::SwitchToOfflineMode();
}

// Copies the tracker kept in stored preferences to Firebase, so a value saved by an earlier run is
// set without waiting for a new attribution callback. A key that was never stored sets no
// property.
void AdjustAnalyticsService::MirrorTrackerToFirebase() {
    framework::MainThreadDispatcher::Instance()->Enqueue([] {
        // The service is looked up again because this job runs later from the main thread's queue.
        auto firebase = Pellmor::Service<IFirebaseAnalyticsService>();
        if (!firebase) return;
        if (engine::StoredPreferences::HasKey(kTrackerNameKey))
            firebase->SetUserProperty("trackerName",
                                      engine::StoredPreferences::GetString(kTrackerNameKey));
        if (engine::StoredPreferences::HasKey(kTrackerTokenKey))
            firebase->SetUserProperty("trackerToken",
                                      engine::StoredPreferences::GetString(kTrackerTokenKey));
    });
}

void AdjustAnalyticsService::SendCustom(const std::string& eventName,
                                        const std::optional<AnalyticsParameters>& parameters) {
    // The name and parameters are captured by value, so the work does not depend on the caller's
    // references if it runs after this method returns.
    WhenInitialized(
        [this, eventName, parameters] {
            if (eventName.empty()) {
                Logger().Error("eventName is invalid!");
                return;
            }
            // Adjust identifies events by token rather than by name, so the name is translated
            // first and both appear in the log.
            const auto token = PellmorUtility::GetToken<IAdjustAnalyticsService>(eventName);
            sdk::AdjustEvent event(token);
            // For a parameter level with the text 3, this becomes "Parameters:", then "level: 3"
            // on the next line. Absent parameters write no such log entry, while a present but
            // empty set writes the heading alone.
            std::string lines = "Parameters:\n";
            if (parameters) {
                for (const auto& [key, value] : *parameters) {
                    event.AddCallbackParameter(key, value.Text());
                    lines += key + ": " + value.Text() + "\n";
                }
            }
            Logger().DebugFormat("Send custom event: {0} ({1})", {eventName, token});
            if (parameters) Logger().Debug(lines);
            sdk::Adjust::TrackEvent(event);
        },
        "SendCustom");
}

void AdjustAnalyticsService::SendAdRevenue(double revenue, const std::string& networkName,
                                           const std::string& adUnitId,
                                           const std::string& placement,
                                           const std::string& sdkSource,
                                           const std::string& currency) {
    WhenInitialized(
        [=, this] {
            // Zero is rejected along with negative amounts, so an impression reported with no
            // revenue is logged as an error and not tracked.
            if (revenue <= 0) {
                Logger().Error("Revenue value is invalid.");
                return;
            }
            // The SDK name must map to a source the table knows; otherwise the revenue is dropped
            // here rather than sent without a source.
            const auto source = adjust_analytics_service::AdRevenueSource(sdkSource);
            if (source.empty()) {
                Logger().Error("source is invalid!");
                return;
            }
            // Designated initializers must follow the order in which the struct declares its
            // fields, so these lines cannot be rearranged freely.
            sdk::Adjust::TrackAdRevenue({.source = source,
                                         .revenue = revenue,
                                         .currency = currency,
                                         .adRevenueNetwork = networkName,
                                         .adRevenueUnit = adUnitId,
                                         .adRevenuePlacement = placement});
            Logger().DebugFormat("Send ad revenue event: {0} ({1}): {2} {3}; {4}; {5}",
                                 {source, networkName, revenue, currency, adUnitId, placement});
        },
        "SendAdRevenue");
}

void AdjustAnalyticsService::SendECPMEvent(const std::string& eventName, double ecpm,
                                           const std::string& currency) {
    WhenInitialized(
        [=, this] {
            if (eventName.empty()) {
                Logger().Error("eventName is invalid!");
                return;
            }
            const auto token = PellmorUtility::GetToken<IAdjustAnalyticsService>(eventName);
            sdk::AdjustEvent event(token);
            // The eCPM is sent as the event's revenue unchanged; the in-app purchase factor is not
            // applied here.
            event.SetRevenue(ecpm, currency);
            sdk::Adjust::TrackEvent(event);
            Logger().DebugFormat("Send ECPM event: {0} ({1})", {eventName, token});
        },
        "SendECPMEvent");
}

double AdjustAnalyticsService::PurchaseRevenue(double price) {
    // The store form runs before any start, so the settings may be missing: use the default.
    const auto config = ServiceConfig();
    const float factor = config ? config->iapPriceRevenueFactor
                                : AdjustAnalyticsServiceConfig().iapPriceRevenueFactor;
    // With a price of 10 and a factor of 0.5 the reported revenue is 5. The currency is left to
    // the caller, so the price must already be in the currency sent with the event.
    return price * static_cast<double>(factor);
}

// Shared by the two purchase forms that wait for initialization. The form without a transaction
// passes nullopt, which leaves the event's transactionId unset and selects the shorter log line.
void AdjustAnalyticsService::TrackPurchase(const std::string& eventName,
                                           const std::optional<std::string>& transactionId,
                                           double price, const std::string& currency) {
    if (eventName.empty()) {
        Logger().Error("eventName is invalid!");
        return;
    }
    const auto token = PellmorUtility::GetToken<IAdjustAnalyticsService>(eventName);
    sdk::AdjustEvent event(token);
    event.SetRevenue(PurchaseRevenue(price), currency);
    event.transactionId = transactionId;
    sdk::Adjust::TrackEvent(event);
    if (transactionId)
        Logger().DebugFormat("Send IAP Revenue event with transaction: {0} - {1} ({2})",
                             {eventName, *transactionId, token});
    else
        Logger().DebugFormat("Send IAP Revenue event: {0} ({1})", {eventName, token});
}

void AdjustAnalyticsService::SendInAppPurchaseRevenueEvent(const std::string& eventName,
                                                           double price,
                                                           const std::string& currency) {
    // The std::nullopt tells TrackPurchase that there is no transaction, which is different from
    // passing an empty id.
    WhenInitialized([=, this] { TrackPurchase(eventName, std::nullopt, price, currency); },
                    "SendInAppPurchaseRevenueEvent");
}

void AdjustAnalyticsService::SendInAppPurchaseRevenueEvent(const std::string& eventName,
                                                           const std::string& transactionId,
                                                           double price,
                                                           const std::string& currency) {
    WhenInitialized([=, this] { TrackPurchase(eventName, transactionId, price, currency); },
                    "SendInAppPurchaseRevenueEvent");
}

// The store form tracks at once instead of going through WhenInitialized, so it must not count on
// the service having started. That is why PurchaseRevenue tolerates missing settings. The unnamed
// date argument is not used.
void AdjustAnalyticsService::SendInAppPurchaseRevenueEvent(
    const std::string& eventName, const std::string& productId, const std::string& transactionId,
    const std::string& purchaseToken, double price, const std::string& currency,
    const std::optional<engine::DateTime>&) {
    if (eventName.empty()) {
        engine::EngineLog::Log("eventName is invalid!");
        return;
    }
    const auto token = PellmorUtility::GetToken<IAdjustAnalyticsService>(eventName);
    sdk::AdjustEvent event(token);
    event.SetRevenue(PurchaseRevenue(price), currency);
    event.productId = productId;
    // Empty ids are left unset on the event instead of being sent as empty text. The product id
    // has no such test and is set as given.
    if (!transactionId.empty()) event.transactionId = transactionId;
    if (!purchaseToken.empty()) event.purchaseToken = purchaseToken;
    sdk::Adjust::TrackEvent(event);
    Logger().DebugFormat("Send IAP Revenue event with transactionId: {0} - {1} ({2})",
                         {eventName, transactionId, token});
}

void AdjustAnalyticsService::UpdateConversion(const ConversionValue&) {
    WhenInitialized([] {}, "UpdateConversion");
}

void AdjustAnalyticsService::SetAttributionChangeCallback(AttributionChangedDelegate callback) {
    // The lock keeps a delegate from being replaced while OnAttributionChanged is copying it. A
    // new delegate replaces the previous one and is not called with an attribution that is already
    // stored.
    std::lock_guard lock(attributionMutex_);
    _attributionChangedDelegate = std::move(callback);
}

void AdjustAnalyticsService::StoreAttribution(std::shared_ptr<const IAttributionInfo> attribution) {
    std::lock_guard lock(attributionMutex_);
    _attributionInfo = std::move(attribution);
}

std::shared_ptr<const IAttributionInfo> AdjustAnalyticsService::StoredAttribution() const {
    std::lock_guard lock(attributionMutex_);
    // Before any attribution has arrived, callers get the shared NullAttribution object in place
    // of a null pointer. GetAttribution compares against that same object to tell whether there is
    // something to return.
    return _attributionInfo ? _attributionInfo : NullAttribution::Instance();
}

// Asks the SDK for the attribution and returns a task that completes once one is stored. The SDK's
// callback and OnAttributionChanged both fill the same field, so whichever comes first ends the
// wait. If one is already stored, the first poll completes the task before this method returns.
// There is no time limit: polling goes on while nothing arrives.
engine::Task<std::shared_ptr<const IAttributionInfo>> AdjustAnalyticsService::GetAttribution() {
    sdk::Adjust::GetAttribution([this](const sdk::AdjustAttribution& attribution) {
        StoreAttribution(std::make_shared<AttributionInfo>(attribution));
    });
    using Source = engine::TaskSource<std::shared_ptr<const IAttributionInfo>>;
    auto source = std::make_shared<Source>();
    // The function refers to itself only weakly, because a strong reference would form a cycle and
    // it would never be freed. Between polls the scheduled callback holds the strong reference.
    // Once the result is set nothing is scheduled any more, and the function goes away with its
    // last holder.
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [this, source, weakPoll = std::weak_ptr<std::function<void()>>(poll)] {
        auto attribution = StoredAttribution();
        if (attribution != NullAttribution::Instance()) {
            source->SetResult(std::move(attribution));
            return;
        }
        if (auto next = weakPoll.lock())
            engine::Scheduler::Current().CallAfter(kAttributionPollSeconds, [next] { (*next)(); });
    };
    (*poll)();
    return source->GetTask();
}

void AdjustAnalyticsService::OnAttributionChanged(const sdk::AdjustAttribution& attribution) {
    auto info = std::make_shared<AttributionInfo>(attribution);
    // The delegate is copied under the lock but called after the lock is released. If it were
    // called inside, a delegate that reads the attribution or replaces itself would try to take
    // the same mutex again.
    AttributionChangedDelegate callback;
    {
        std::lock_guard lock(attributionMutex_);
        // Stored before the delegate runs, so a delegate that asks the service already gets the
        // new attribution.
        _attributionInfo = info;
        callback = _attributionChangedDelegate;
    }
    if (callback) callback(info);
    // Tracker name and token are copied into the job, because the SDK's attribution reference need
    // not outlive this callback.
    framework::MainThreadDispatcher::Instance()->Enqueue(
        [name = attribution.trackerName.value_or(""),
         token = attribution.trackerToken.value_or("")] {
            // Saved before Firebase is looked up, so MirrorTrackerToFirebase can pass the values
            // on in a later run even if Firebase is absent or fails now.
            engine::StoredPreferences::SetString(kTrackerNameKey, name);
            engine::StoredPreferences::SetString(kTrackerTokenKey, token);
            auto firebase = Pellmor::Service<IFirebaseAnalyticsService>();
            if (!firebase) return;
            // The wait may end later, so the callback holds its own copies of the service handle
            // and both values.
            firebase->WhenReady([firebase, name, token](framework::InitializationResult result) {
                if (result != framework::InitializationResult::Initialized) return;
                firebase->SetUserProperty("trackerToken", token);
                firebase->SetUserProperty("trackerName", name);
            });
        });
}

void AdjustAnalyticsService::OnDeferredDeeplink(const std::string& link) {
    if (link.empty()) return;
    // The setting controls only the tracking event; a link that is not empty is logged either way.
    if (ServiceConfig() && ServiceConfig()->deeplink) {
        WhenInitialized(
            [link] {
                // The event name is fixed, and its token is looked up when the work runs. The link
                // travels as a callback parameter of the event.
                sdk::AdjustEvent event(
                    PellmorUtility::GetToken<IAdjustAnalyticsService>("onDeeplink"));
                event.AddCallbackParameter("deeplink", link);
                sdk::Adjust::TrackEvent(event);
            },
            "OnDeeplink");
    }
    Logger().Debug("Deeplink URL: " + link);
}

void AdjustAnalyticsService::OnSessionTracked(const sdk::AdjustSessionSuccess& result) {
    adjust_analytics_service::ResultLines("Session tracked successfully!", result)
        .AddJson(result.jsonResponse)
        .WriteTo(Logger());
}

void AdjustAnalyticsService::OnSessionFailed(const sdk::AdjustSessionFailure& result) {
    // A failure without optional fields still writes two lines, the heading and "WillRetry: True"
    // or "WillRetry: False", so the log shows whether the SDK will try again.
    adjust_analytics_service::ResultLines("Session tracking failed!", result)
        .AddAlways("WillRetry: ", result.willRetry)
        .AddJson(result.jsonResponse)
        .WriteTo(Logger());
}

void AdjustAnalyticsService::OnEventTracked(const sdk::AdjustEventSuccess& result) {
    // The token and callback id are particular to events, so they are added here and not in the
    // constructor shared with the session results.
    adjust_analytics_service::ResultLines("Event tracked successfully!", result)
        .Add("EventToken: ", result.eventToken)
        .Add("CallbackId: ", result.callbackId)
        .AddJson(result.jsonResponse)
        .WriteTo(Logger());
}

void AdjustAnalyticsService::OnEventFailed(const sdk::AdjustEventFailure& result) {
    adjust_analytics_service::ResultLines("Event tracking failed!", result)
        .Add("EventToken: ", result.eventToken)
        .Add("CallbackId: ", result.callbackId)
        .AddJson(result.jsonResponse)
        .AddAlways("WillRetry: ", result.willRetry)
        .WriteTo(Logger());
}

} // namespace services
