/*
 * Starts analytics once the Firebase bridge is ready, applies the user's consent answers to the
 * SDK, and sends events to it. Initialize waits for the bridge and hands over to
 * StartWithFirebase, which sets the consents before it reports success and then sets them again on
 * each consent update. The events with fixed parameters describe themselves in a Send and go
 * through Run; SendCustom builds its own list. Both convert extra parameters with AddExtras and
 * run inside Guarded, which tries at once and, if that throws, once more after the service has
 * started.
 */
#include "services/analytics/FirebaseAnalyticsService.h"

#include "framework/module/InitializationLifecycle.h"
#include "framework/text/TextValue.h"
#include "services/analytics/PellmorUtility.h"
#include "services/consent/DataUsageConsentManager.h"

#include <bit>

namespace services {

namespace firebase_analytics_service {

using Parameter = sdk::FirebaseAnalytics::Parameter;

// Strings are returned as they are; the other alternatives get TextValue's default form.
std::string Text(const Parameter& parameter) {
    return std::visit(
        [](const auto& value) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                return value;
            else
                return framework::TextValue(value).Text();
        },
        parameter.value);
}

/// "Parameters:\n" and a "<name>: <value>" line per fixed parameter.
std::string FixedText(const std::vector<Parameter>& fixed, bool endLastLine) {
    std::string text = "Parameters:\n";
    for (std::size_t i = 0; i < fixed.size(); ++i) {
        text += fixed[i].name + ": " + Text(fixed[i]);
        // For a single level of 5 the text is "Parameters:\nlevel: 5", with a closing "\n" only
        // when endLastLine is set. Line breaks between parameters are written either way.
        if (endLastLine || i + 1 < fixed.size()) text += "\n";
    }
    return text;
}

// Only an explicit Yes grants; whatever else the consent manager returns counts as denied.
sdk::FirebaseAnalytics::ConsentStatus Status(UserResponse answer) {
    return answer == UserResponse::Yes ? sdk::FirebaseAnalytics::ConsentStatus::Granted
                                       : sdk::FirebaseAnalytics::ConsentStatus::Denied;
}

} // namespace firebase_analytics_service

void FirebaseAnalyticsService::UseBridge(framework::InitializationLifecycle& bridge,
                                         DeviceIdQuery deviceIdQuery) {
    // Only the address is kept, so the bridge must outlive the service's use of it. The query may
    // be empty, in which case the start sets no user id.
    bridge_ = &bridge;
    deviceIdQuery_ = std::move(deviceIdQuery);
}

void FirebaseAnalyticsService::RegisterHooks(framework::InitializationLifecycle& bridge,
                                             DeviceIdQuery deviceIdQuery) {
    // The bridge is stored before the hooks are registered, because Initialize fails when it finds
    // none.
    Instance().UseBridge(bridge, std::move(deviceIdQuery));
    PellmorService::RegisterHooks();
}

void FirebaseAnalyticsService::Initialize(SetResult setResult) {
    // Stored as a member because the result is reported later, from the bridge's callback or from
    // StartWithFirebase.
    _resultCallback = std::move(setResult);
    if (!bridge_) {
        Logger().Error("Firebase bridge is not set");
        // The reason is set before the result goes out, so it is already in place for whoever
        // receives the failure. The other failure paths keep the same order.
        SetFailureReason(framework::FailureReason::ThirdParty);
        _resultCallback(framework::InitializationResult::FailedToInitialize);
        return;
    }
    // Read once and captured below, so the callback stops the timeout exactly when this method
    // started it, whatever the bridge's state is by then.
    const bool ready = bridge_->Ready();
    Logger().DebugFormat("Firebase ready: {0}", {ready});
    // Started before WhenReady is called, so that a callback arriving at any moment finds the
    // timeout already running.
    if (!ready) StartTimeout();
    bridge_->WhenReady([this, ready](framework::InitializationResult result) {
        if (!ready) StopTimeout();
        // Only an outright failure ends the start; any other result goes on to StartWithFirebase.
        if (result == framework::InitializationResult::FailedToInitialize) {
            SetFailureReason(framework::FailureReason::ThirdParty);
            _resultCallback(framework::InitializationResult::FailedToInitialize);
            return;
        }
        StartWithFirebase();
    });
}

void FirebaseAnalyticsService::StartWithFirebase() {
    try {
        // The id arrives through a callback and nothing here waits for it, so the service may
        // report Initialized before the user id is set.
        if (deviceIdQuery_) {
            deviceIdQuery_([this](const std::string& adid) {
                sdk::FirebaseAnalytics::SetUserId(adid);
                Logger().Debug("Firebase user id set to: " + adid);
            });
        }
        // Must come before the result: work held back until the service has started is released by
        // it, and should go out under the user's consent answers.
        SetConsents();
        _resultCallback(framework::InitializationResult::Initialized);
        // The handler captures this, so the service has to live as long as the subscription.
        DataUsageConsentManager::ConsentUpdated().Subscribe([this] { SetConsents(); });
    } catch (const std::exception& exception) {
        // An exception from the SDK or the consent manager ends up here and becomes a failed start
        // instead of leaving the bridge's callback.
        Logger().Fatal("Error occurred while initializing firebase", exception);
        SetFailureReason(framework::FailureReason::ThirdParty);
        _resultCallback(framework::InitializationResult::FailedToInitialize);
    }
}

// Reads every answer afresh and sends the full set, so it can be repeated at any time and needs no
// record of what was set before.
void FirebaseAnalyticsService::SetConsents() {
    using firebase_analytics_service::Status;
    using Type = sdk::FirebaseAnalytics::ConsentType;
    // Collection as a whole hangs on a template of its own, while the four consent types below are
    // asked of the Google vendor, each with its own list of purposes. One can therefore be granted
    // while the other is denied.
    const auto collection = DataUsageConsentManager::GetConsent(std::string(kCollectionTemplateId));
    sdk::FirebaseAnalytics::SetAnalyticsCollectionEnabled(collection == UserResponse::Yes);
    Logger().Debug("Firebase analytics collection enabled: " + ToString(collection));

    const auto answer = [](const std::vector<int>& purposes) {
        return DataUsageConsentManager::GetConsent(kGoogleVendorId, purposes);
    };
    const auto analyticsStorage = answer(GOOGLE_ANALYTICS_STORAGE_PURPOSE_IDS);
    const auto adStorage = answer(GOOGLE_AD_STORAGE_PURPOSE_IDS);
    const auto adUserData = answer(GOOGLE_AD_USER_DATA_PURPOSE_IDS);
    const auto adPersonalization = answer(GOOGLE_AD_PERSONALIZATION_PURPOSE_IDS);
    sdk::FirebaseAnalytics::SetConsent({{Type::AnalyticsStorage, Status(analyticsStorage)},
                                        {Type::AdStorage, Status(adStorage)},
                                        {Type::AdUserData, Status(adUserData)},
                                        {Type::AdPersonalization, Status(adPersonalization)}});
    Logger().Debug("Firebase consent for analytics storage: " + ToString(analyticsStorage));
    Logger().Debug("Firebase consent for ad storage: " + ToString(adStorage));
    Logger().Debug("Firebase consent for ad user data: " + ToString(adUserData));
    Logger().Debug("Firebase consent for ad personalization: " + ToString(adPersonalization));
}

// Runs the work at once, even if the service has not started, and returns quietly when it
// succeeds. If it throws, the same work is queued with WhenInitialized for one more try. Work must
// therefore own all it uses and be fit to run twice. The text in failing appears only in the
// warning, while sendName goes with the retry.
void FirebaseAnalyticsService::Guarded(const char* sendName, const std::string& failing,
                                       std::function<void()> work) {
    try {
        work();
    } catch (const std::exception& exception) {
        Logger().Warn(failing + " produced an exception, sending WhenInitialized", exception);
        // Moving the work is fine because the first attempt is over. sendName is captured as a
        // bare pointer and may be read much later, so callers must pass a string literal or other
        // text that lasts.
        WhenInitialized(
            [this, sendName, work = std::move(work)] {
                // A retry that throws again is dropped, never let out.
                try {
                    work();
                } catch (const std::exception& again) {
                    Logger().Error(std::string(sendName) + " failed again and is dropped", again);
                }
            },
            sendName);
    }
}

// Appends each extra to both the parameter list and the log text, in the order the extras were
// added. The SDK list receives just three types: whole numbers as 64-bit signed, fractions as
// double, and strings. An extra of an unsupported type is logged and skipped, and the rest are
// still sent.
void FirebaseAnalyticsService::AddExtras(const AnalyticsParameters& extras, Parameters& parameters,
                                         std::string& text) const {
    using Type = AnalyticsValue::Type;
    using framework::TextValue;
    for (const auto& [name, value] : extras) {
        switch (value.GetType()) {
        case Type::Int32:
            parameters.push_back({name, std::int64_t{value.As<std::int32_t>()}});
            text = TextValue::Format("{0}[{1}, {2}\n]", {text, name, value.As<std::int32_t>()});
            break;
        case Type::Float:
            // Widening keeps the float's exact value, so 0.1f is sent as about 0.10000000149,
            // while the log text is made from the float itself.
            parameters.push_back({name, static_cast<double>(value.As<float>())});
            text = TextValue::Format("{0}[{1}, {2}\n]", {text, name, value.As<float>()});
            break;
        case Type::Int64:
            parameters.push_back({name, value.As<std::int64_t>()});
            text = TextValue::Format("{0}[{1}, {2}]\n", {text, name, value.As<std::int64_t>()});
            break;
        case Type::String:
            parameters.push_back({name, value.As<std::string>()});
            text += "[" + name + ", " + value.As<std::string>() + "]\n";
            break;
        case Type::Double:
            parameters.push_back({name, value.As<double>()});
            text = TextValue::Format("{0}[{1}, {2}]\n", {text, name, value.As<double>()});
            break;
        case Type::UInt64: {
            Logger().Warn("Parameter " + name + " is ulong. Casted to long");
            // The bits are kept and only their reading changes: values up to 9223372036854775807
            // stay the same, and 18446744073709551615 is sent as -1. The log text shows the signed
            // number, as sent.
            const auto signedValue = std::bit_cast<std::int64_t>(value.As<std::uint64_t>());
            parameters.push_back({name, signedValue});
            text = TextValue::Format("{0}[{1}, {2}]\n", {text, name, signedValue});
            break;
        }
        case Type::UInt32: {
            Logger().Warn("Parameter " + name + " is uint. Casted to int");
            // Reinterpreted at 32 bits before widening, so 2147483647 stays as it is but
            // 4294967295 is sent as -1.
            const auto signedValue = std::bit_cast<std::int32_t>(value.As<std::uint32_t>());
            parameters.push_back({name, std::int64_t{signedValue}});
            text = TextValue::Format("{0}[{1}, {2}]\n", {text, name, signedValue});
            break;
        }
        // To send a truth value, pass it as text, as SendLevelEnd does with its success flag.
        case Type::Null:
        case Type::Bool:
            Logger().Error("Parameter " + name +
                           " isn't int, float, long, double or string. Thus it won't be sent");
            break;
        }
    }
}

// The common path of the events with fixed parameters: it turns a Send and the optional extras
// into one log line and one SDK call, both made inside Guarded.
void FirebaseAnalyticsService::Run(Send send, const Extras& extraParameters) {
    // Both texts are taken out first, because send is moved into the lambda within the same call
    // and the order in which arguments are evaluated is not fixed.
    const char* name = send.name;
    const std::string failing = send.failing;
    // The lambda owns send and a copy of the extras, since a retry can run after the caller's
    // arguments are gone.
    Guarded(name, failing, [this, send = std::move(send), extraParameters] {
        // Extras that are present but empty do not count as missing: such an event takes the
        // longer path and is logged with a "Parameters:" heading.
        if (send.bareWithoutExtras && !extraParameters) {
            Logger().Debug(std::string(send.name) + " (" + send.eventName + ")");
            sdk::FirebaseAnalytics::LogEvent(send.eventName);
            return;
        }
        // A copy, so that a second run starts again from the fixed parameters alone and does not
        // add the extras twice.
        Parameters parameters = send.fixed;
        std::string text = firebase_analytics_service::FixedText(send.fixed, send.endLastFixedLine);
        if (extraParameters) AddExtras(*extraParameters, parameters, text);
        Logger().Debug(std::string(send.name) + " (" + send.eventName + "\n" + text + ")");
        // Logged just before the SDK call, so the line appears even when that call throws, and
        // again on the retry.
        sdk::FirebaseAnalytics::LogEvent(send.eventName, parameters);
    });
}

void FirebaseAnalyticsService::SendCustom(const std::string& eventName,
                                          const std::optional<AnalyticsParameters>& parameters) {
    // Does not use Run, so the token lookup happens inside the guard and an exception from it is
    // retried as well.
    Guarded("SendCustom", "SendCustom (" + eventName + ")", [this, eventName, parameters] {
        // Returns normally, so an empty name is dropped for good and not queued for a retry.
        if (eventName.empty()) {
            Logger().Error("EventName is invalid: Empty");
            return;
        }
        Parameters validated;
        std::string text;
        if (parameters) AddExtras(*parameters, validated, text);
        const auto token = PellmorUtility::GetToken<IFirebaseAnalyticsService>(eventName);
        // The log shows the name the caller gave, while the SDK receives the token looked up for
        // it.
        Logger().Debug("SendCustom (" + eventName + "\nParameters:\n" + text + ")");
        sdk::FirebaseAnalytics::LogEvent(token, validated);
    });
}

void FirebaseAnalyticsService::SetUserId(const std::string& userId) {
    // Goes straight to the SDK with no guard or retry. The start sets the same user id from the
    // device id query, so whichever call comes last decides it.
    sdk::FirebaseAnalytics::SetUserId(userId);
}

void FirebaseAnalyticsService::SetUserProperty(const std::string& property,
                                               const std::string& value) {
    sdk::FirebaseAnalytics::SetUserProperty(property, value);
}

void FirebaseAnalyticsService::SendAppOpen(const Extras& extraParameters) {
    // With no extras this logs a single line and sends the event without a parameter list.
    Run({.name = "SendAppOpen",
         .failing = "SendAppOpen",
         .eventName = "app_open",
         .fixed = {},
         .bareWithoutExtras = true},
        extraParameters);
}

void FirebaseAnalyticsService::SendAdImpression(double revenue, const std::string& networkName,
                                                const std::string& adUnitId,
                                                const std::string& adFormat,
                                                const std::string& sdkSource,
                                                const std::string& currency,
                                                const Extras& extraParameters) {
    // Mind the pairing: sdkSource becomes "ad_platform" and networkName becomes "ad_source".
    Run({.name = "SendAdImpression",
         .failing = "SendAdImpressionInternal",
         .eventName = "ad_impression",
         .fixed = {{"ad_platform", sdkSource},
                   {"ad_source", networkName},
                   {"ad_unit_name", adUnitId},
                   {"ad_format", adFormat},
                   {"value", revenue},
                   {"currency", currency}}},
        extraParameters);
}

void FirebaseAnalyticsService::SendCustomInAppPurchase(const std::string& token,
                                                       const std::string& itemId,
                                                       const std::string& currencyCode, float price,
                                                       const Extras& extraParameters) {
    // Checked before Run, so an empty token never reaches the lookup or the SDK.
    if (token.empty()) {
        Logger().Error("eventName is invalid!");
        return;
    }
    // The token is looked up while the Send is being built, ahead of the guard. The price is
    // widened to double, so 4.99f is sent as about 4.98999977.
    Run({.name = "SendCustomInAppPurchase",
         .failing = "SendCustomInAppPurchaseInternal",
         .eventName = PellmorUtility::GetToken<IFirebaseAnalyticsService>(token),
         .fixed = {{"item_id", itemId},
                   {"currency", currencyCode},
                   {"price", static_cast<double>(price)}}},
        extraParameters);
}

// Shared by the two public overloads below, so that an std::int64_t amount is sent as a whole
// number and a double as a fraction, with the event described in one place.
template <class Amount>
void FirebaseAnalyticsService::EarnVirtualCurrency(const std::string& currency, Amount amount,
                                                   const Extras& extraParameters) {
    Run({.name = "SendEarnVirtualCurrency",
         .failing = "SendEarnVirtualCurrencyInternal",
         .eventName = "earn_virtual_currency",
         .fixed = {{"virtual_currency_name", currency}, {"value", amount}}},
        extraParameters);
}

void FirebaseAnalyticsService::SendEarnVirtualCurrency(const std::string& currency,
                                                       std::int64_t amount,
                                                       const Extras& extraParameters) {
    EarnVirtualCurrency(currency, amount, extraParameters);
}

void FirebaseAnalyticsService::SendEarnVirtualCurrency(const std::string& currency, double amount,
                                                       const Extras& extraParameters) {
    EarnVirtualCurrency(currency, amount, extraParameters);
}

void FirebaseAnalyticsService::SendLevelStart(const std::string& levelName,
                                              const Extras& extraParameters) {
    Run({.name = "SendLevelStart",
         .failing = "SendLevelStartInternal",
         .eventName = "level_start",
         .fixed = {{"level_name", levelName}},
         .endLastFixedLine = false},
        extraParameters);
}

void FirebaseAnalyticsService::SendLevelEnd(const std::string& levelName, bool success,
                                            const Extras& extraParameters) {
    // Success is sent as the text "True" or "False", the same form AnalyticsValue gives truth
    // values.
    Run({.name = "SendLevelEnd",
         .failing = "SendLevelEndInternal",
         .eventName = "level_end",
         .fixed = {{"level_name", levelName},
                   {"success", std::string(success ? "True" : "False")}}},
        extraParameters);
}

void FirebaseAnalyticsService::SendLevelUp(std::int64_t level, const Extras& extraParameters) {
    Run({.name = "SendLevelUp",
         .failing = "SendLevelUpInternal",
         .eventName = "level_up",
         .fixed = {{"level", level}},
         .endLastFixedLine = false},
        extraParameters);
}

void FirebaseAnalyticsService::SendLevelUp(std::int64_t level, const std::string& character,
                                           const Extras& extraParameters) {
    // Sends the same "level_up" event as the overload without a character, so the two differ only
    // by that parameter.
    Run({.name = "SendLevelUp",
         .failing = "SendLevelUpInternal",
         .eventName = "level_up",
         .fixed = {{"level", level}, {"character", character}}},
        extraParameters);
}

void FirebaseAnalyticsService::SendScreenView(const std::string& screenClass,
                                              const std::string& screenName,
                                              const Extras& extraParameters) {
    // The event lists the name before the class, the reverse of this method's arguments; both are
    // strings, so a swap would compile unnoticed.
    Run({.name = "SendScreenView",
         .failing = "SendScreenViewInternal",
         .eventName = "screen_view",
         .fixed = {{"screen_name", screenName}, {"screen_class", screenClass}}},
        extraParameters);
}

// Templated for the same reason as EarnVirtualCurrency: the amount's type decides whether a whole
// number or a double is sent.
template <class Amount>
void FirebaseAnalyticsService::SpendVirtualCurrency(const std::string& currency,
                                                    const std::string& itemName, Amount amount,
                                                    const Extras& extraParameters) {
    Run({.name = "SendSpendVirtualCurrency",
         .failing = "SendSpendVirtualCurrencyInternal",
         .eventName = "spend_virtual_currency",
         .fixed = {{"item_name", itemName},
                   {"virtual_currency_name", currency},
                   {"value", amount}}},
        extraParameters);
}

void FirebaseAnalyticsService::SendSpendVirtualCurrency(const std::string& currency,
                                                        const std::string& itemName,
                                                        std::int64_t amount,
                                                        const Extras& extraParameters) {
    SpendVirtualCurrency(currency, itemName, amount, extraParameters);
}

void FirebaseAnalyticsService::SendSpendVirtualCurrency(const std::string& currency,
                                                        const std::string& itemName, double amount,
                                                        const Extras& extraParameters) {
    SpendVirtualCurrency(currency, itemName, amount, extraParameters);
}

void FirebaseAnalyticsService::SendTutorialBegin(const Extras& extraParameters) {
    Run({.name = "SendTutorialBegin",
         .failing = "SendTutorialBeginInternal",
         .eventName = "tutorial_begin",
         .fixed = {},
         .bareWithoutExtras = true},
        extraParameters);
}

void FirebaseAnalyticsService::SendTutorialEnd(const Extras& extraParameters) {
    // The event is called "tutorial_complete", although the log lines use the method's name.
    Run({.name = "SendTutorialEnd",
         .failing = "SendTutorialEndInternal",
         .eventName = "tutorial_complete",
         .fixed = {},
         .bareWithoutExtras = true},
        extraParameters);
}

} // namespace services
