#pragma once

#include "framework/core/ConcurrentEvent.h"
#include "framework/log/AddToLoggerConfigAttribute.h"
#include "framework/log/LogManager.h"
#include "framework/module/IUserResponseHandler.h"
#include "framework/module/Module.h"
#include "services/consent/Area.h"
#include "services/consent/DataUsageConsentConfig.h"
#include "services/consent/DataUsageConsentDebugger.h"
#include "services/consent/TcfRecord.h"
#include "services/consent/UserAdTrackingState.h"
#include "services/consent/UserResponse.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
struct WebResponse;
}

namespace services {

class IDataUsageConsentService;

/// The data-usage consent module. At start it waits for the privacy-policy module, then obtains
/// consent through the registered consent-management platform (CMP) service or, without one (or
/// when it fails), through its own default popup and region detection. Once ready it answers
/// per-vendor consent questions from the CMP's consent map and consent strings.
///
/// Every completed prompt stores `Yes` as the single prompt answer; the per-vendor choices live
/// in the CMP. The consent strings are kept in an encrypted store that is never saved, so each
/// run starts empty until the CMP's first consent update.
class DataUsageConsentManager
    : public framework::Module<DataUsageConsentManager, DataUsageConsentConfig,
                               DataUsageConsentDebugger>,
      public framework::IUserResponseHandler {
public:
    static constexpr const char* kLoggerName = "DataUsageConsentManager";
    static constexpr framework::AddToLoggerConfigAttribute kLoggerEntry{kLoggerName};
    static constexpr const char* kTimeoutContext = "DataUsageConsentManager";
    static constexpr float kGeoLocationTimeout = 7.f;
    static constexpr const char* kUserConsentKey = "userConsent";
    static constexpr const char* kStoreId = "DataUsageConsentManager";
    /// Region-check answers above this size fail the detection.
    static constexpr std::size_t kMaxGeoLocationAnswerBytes = 64 * 1024;

    using Module::Initialize;

    /// The registered CMP service, or null.
    static IDataUsageConsentService* Service();
    /// Keeps the first service registered; later ones are ignored. The service outlives the
    /// module's use of it (a process-wide singleton).
    static void RegisterService(IDataUsageConsentService& service);

    /// The stored prompt answer; `Unknown` when none is stored.
    [[deprecated("Use GetConsent method instead. This will be removed in future versions.")]]
    static UserResponse UserConsent();
    /// Stores the prompt answer (the stored preferences are not flushed here).
    static void SetUserConsent(UserResponse response);

    /// Forward to the service; nothing happens without one.
    static void ShowBasicConsentForm();
    static void ShowAdvancedConsentForm();
    /// Add to or remove from the service's events; without a service nothing is kept and the
    /// token is 0.
    static framework::SubscriptionToken AddBasicConsentFormClosed(std::function<void()> handler);
    static void RemoveBasicConsentFormClosed(framework::SubscriptionToken token);
    static framework::SubscriptionToken AddAdvancedConsentFormClosed(std::function<void()> handler);
    static void RemoveAdvancedConsentFormClosed(framework::SubscriptionToken token);

    /// The service's answers; false, or empty, without a service.
    static bool IsConsentRequiredInThisLocationFromCmp();
    static bool ShouldCollectConsentFromCmp();
    static std::optional<std::string> CountryCode();
    static std::optional<std::string> RegionCode();
    /// The service's area when it has one, else the area of the module's own detection (Safe
    /// until it succeeds).
    static Area CurrentArea();
    /// True after the own region detection failed, false after it succeeded.
    static bool GeoLocationFetchingFailed();
    /// The player's answer to the iOS tracking-permission request; this build never asks, so it
    /// stays `Unknown`.
    static UserAdTrackingState UserAdTracking() { return UserAdTrackingState::Unknown; }

    /// The answer for a CMP template id, from the service's live consent map.
    static UserResponse GetConsent(const std::string& templateID);
    /// The answer for an IAB TCF vendor and purposes, from the decoded TC string: every purpose
    /// needs the vendor's consent or legitimate interest; an empty list answers `No`.
    static UserResponse GetConsent(int vendorID, const std::vector<int>& purposeIDs);
    /// The answer for a Google ATP provider, from the Additional Consent string.
    static UserResponse GetConsent(std::uint64_t providerID);

    /// The copies of the service's map and strings made at its last consent update.
    static std::map<std::string, bool> ConsentMap();
    static std::string TcString();
    static std::string AcString();
    /// The decoded TC string; empty until a decode succeeds.
    static const std::optional<TcfRecord>& TcfMap();
    /// The consented ATP provider ids; empty until an AC string in the expected form is parsed.
    static const std::optional<std::vector<std::uint64_t>>& AtpMap();
    /// Raised after a CMP consent update has been copied and parsed.
    static framework::ConcurrentEvent<>& ConsentUpdated();

    /// Seconds the player spent on consent forms in this run.
    double UserResponseDuration() const override { return userResponseDuration_; }
    const framework::ILog& Logger() const override { return *logger_; }

    /// The start-up hook after the first scene: the debug page, and the start when the settings
    /// say `AutoInitialize`.
    static void RunStartupHook();
    /// Registers the hook. The app calls it once before it boots the engine.
    static void RegisterHooks();

protected:
    void Initialize(SetResult setResult) override;

private:
    friend class framework::Singleton<DataUsageConsentManager>;
    DataUsageConsentManager() = default;

    static UserResponse StoredUserConsent();
    static const framework::ILog& Log();

    void ContinueInitialization();
    void InitializeService();
    void OnServiceReady(framework::InitializationResult result);
    void CmpConsentFlow();
    void DefaultConsentFlow();
    void OpenDefaultPopup(std::function<void()> onDismissed);
    void FinishInitialization();

    static void ServiceOnConsentUpdated();
    static void ParseTcString();
    static void ParseAcString();

    static void FetchGeoLocation();
    static void OnDownloadStringCompleted(const engine::WebResponse& response);
    static void OnTimeout();
    static void ListenForTimeout(bool listen);
    static void EndFetchGdprRoutineWithFailure(const std::string& reason);

    std::shared_ptr<framework::Logger> logger_ = framework::LogManager::GetLogger(kLoggerName);
    SetResult _initResult;
    double userResponseDuration_ = 0.0;
};

} // namespace services
