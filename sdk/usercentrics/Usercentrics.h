#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

/// A Usercentrics-style consent-management platform: first layer (banner), second layer (full
/// settings), per-service consents, TCF data that may arrive late or never, the Additional
/// Consent and US privacy strings, and consent-updated events. Callbacks arrive on the main
/// thread, in a later frame.
///
/// Scenario section "usercentrics" (all optional):
/// - `initSeconds` (0), `initError` (text: the start fails with it);
/// - `shouldCollectConsent` (false), `bannerRequiredAtLocation` (false), `countryCode` (""),
///   `regionCode` (""), `consents` (the choices already stored: a list of {"templateId", "status"});
/// - `activeVariant` (0 Default, 1 CCPA, 2 TCF; absent: no CMP data);
/// - `tcString` (""), `tcfSeconds` (0), `tcfNever` (false: the TCF data never arrives);
/// - `acString`, `uspString` (absent: no such record);
/// - `choices`: what the player saves in either layer, {"consents", "tcString", "acString",
///   "uspString", "controllerId", "applied" (raised as a mediation event)}; absent: the layer
///   closes without saving.
class Usercentrics {
public:
    struct ServiceConsent {
        std::string templateId;
        bool status = false;
        nlohmann::ordered_json ToJson() const;
    };
    struct ReadyStatus {
        bool shouldCollectConsent = false;
        std::vector<ServiceConsent> consents;
        bool bannerRequiredAtLocation = false;
        std::string countryCode;
        std::string regionCode;
    };
    struct ConsentUpdatedEvent {
        std::vector<ServiceConsent> consents;
        std::string controllerId;
        std::optional<std::string> tcString;
        std::optional<std::string> uspString;
        std::optional<std::string> acString;
    };
    struct MediationEvent {
        std::optional<nlohmann::ordered_json> applied;
    };
    enum class Variant { Default = 0, CCPA = 1, TCF = 2 };
    struct AndroidOptions {
        bool DisableSystemBackButton = false;
        std::string StatusBarColor;
    };
    struct Options {
        AndroidOptions Android;
    };
    /// The second layer's style; what the app does not set stays empty.
    struct BannerSettings {
        bool disableSystemBackButton = false;
        std::string statusBarColor;
        bool fullScreen = false;
        bool showCloseButton = false;
    };

    static std::string RulesetID;
    static std::string SettingsID;
    static Options options;

    static void Initialize(std::function<void(const ReadyStatus&)> onReady,
                           std::function<void(const std::string&)> onError);
    static void ShowFirstLayer(std::function<void()> onDismiss);
    static void ShowSecondLayer(const BannerSettings& settings, std::function<void()> onDismiss);
    /// Calls back with the TC string, or never (see the scenario).
    static void GetTCFData(std::function<void(const std::string& tcString)> callback);
    static std::optional<std::string> GetAdditionalConsentModeData();
    static std::optional<std::string> GetUSPData();
    static std::optional<Variant> GetCmpData();
    static void SubscribeOnConsentUpdated(std::function<void(const ConsentUpdatedEvent&)> callback);
    static void SubscribeOnConsentMediation(std::function<void(const MediationEvent&)> callback);

    /// What the SDK was asked, in order ("initialize", "showFirstLayer", "getTCFData"...).
    static const std::vector<std::string>& Calls();
    static void Reset();
};

} // namespace sdk
