/*
 * Takes the Firebase Remote Config SDK through its start and then answers key reads. The start
 * waits for the Firebase bridge, runs settings, defaults, fetch and activation as one coroutine
 * chain, and reports through a stored callback. The steps handle their own exceptions, so the
 * chain goes on after a failure, while a shared abort flag skips activation and turns later reads
 * to the module's defaults. A second flag marks that the SDK was handed those defaults; reads
 * reach the SDK only with that flag set and no abort.
 */
#include "services/remoteconfig/FirebaseRemoteConfigService.h"

#include "framework/core/TWUtility.h"
#include "framework/runtime/TimeoutManager.h"
#include "sdk/firebase/FirebaseException.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"

#include <limits>
#include <stdexcept>
#include <type_traits>

namespace services {

using framework::InitializationResult;

namespace firebase_remote_config_service {

/// The defaults as the SDK takes them.
nlohmann::json DefaultsJson() {
    auto defaults = nlohmann::json::object();
    for (const auto& [key, value] : Dorvish::DefaultRemoteVariables()) {
        defaults[key] = std::visit(
            [](const auto& held) -> nlohmann::json {
                using T = std::decay_t<decltype(held)>;
                // An empty value becomes JSON null, and an enumeration goes over as its number,
                // the form in which GetValue reads it back.
                if constexpr (std::is_same_v<T, std::monostate>) return nullptr;
                else if constexpr (std::is_same_v<T, RemoteEnumValue>) return held.number;
                else return held;
            },
            value.Get());
    }
    return defaults;
}

} // namespace firebase_remote_config_service

std::string FirebaseRemoteConfigService::InitializationContext() const {
    // Start and stop both take the context from here, so a time-out is stopped under the name it
    // was started with as long as the setting stays the same in between.
    return config_ && config_->CustomInitializationTimeoutContext
               ? std::string(kName)
               : std::string(framework::TimeoutManager::InitializationContext);
}

void FirebaseRemoteConfigService::StartInitializationTimeout() {
    StartTimeout(InitializationContext());
    timeoutStarted_ = true;
}

void FirebaseRemoteConfigService::StopTimeoutBeforeConfiguring() {
    // With a ready bridge and StartTimeoutBeforeFirebaseSdkReady off, no time-out was started, and
    // the flag turns this call into a no-op.
    if (config_->StopTimeoutAfterFetchingComplete || !timeoutStarted_) return;
    StopTimeout(InitializationContext());
    timeoutStarted_ = false;
}

void FirebaseRemoteConfigService::AbortInitialization(framework::FailureReason reason) {
    // Set before the result goes out, so a listener that reads values straight from the callback
    // already gets the defaults.
    abortActivation_ = true;
    SetFailureReason(reason);
    initResult_(InitializationResult::FailedToInitialize);
}

void FirebaseRemoteConfigService::Initialize(SetResult setResult) {
    // Stored before anything else because the missing-config path below already reports through
    // it.
    initResult_ = std::move(setResult);
    if (!config_) config_ = framework::TWUtility::LoadConfig<FirebaseRemoteConfigServiceConfig>();
    if (!config_) {
        Logger().Error("Config is null");
        AbortInitialization(framework::FailureReason::InvalidConfig);
        return;
    }
    if (config_->StartTimeoutBeforeFirebaseSdkReady) StartInitializationTimeout();
    auto& bridge = Bridge();
    if (bridge.Ready()) {
        StopTimeoutBeforeConfiguring();
        StartConfiguring();
        return;
    }
    // Reached only when the bridge must be waited for; the opposite test above keeps one start
    // from starting the time-out twice.
    if (!config_->StartTimeoutBeforeFirebaseSdkReady) StartInitializationTimeout();
    bridge.WhenReady([this](InitializationResult result) { OnBridgeAnswered(result); });
}

void FirebaseRemoteConfigService::OnBridgeAnswered(InitializationResult result) {
    StopTimeoutBeforeConfiguring();
    if (result == InitializationResult::FailedToInitialize) {
        Logger().Error("Firebase is failed to initialize");
        AbortInitialization(framework::FailureReason::ThirdParty);
        return;
    }
    StartConfiguring();
}

void FirebaseRemoteConfigService::StartConfiguring() {
    // Runs on by itself; it reports its own result.
    [[maybe_unused]] const auto chain = ConfigureFirebase();
}

engine::Task<void> FirebaseRemoteConfigService::ConfigureFirebase() {
    try {
        if (config_->CustomConfigSettings) co_await SetConfigSettings();
        co_await SetDefaults();
        co_await Fetch();
        // A failed fetch gets here too, since Fetch handles its own exception, so the time-out
        // ends either way.
        if (config_->StopTimeoutAfterFetchingComplete && timeoutStarted_) {
            StopTimeout(InitializationContext());
            timeoutStarted_ = false;
        }
        co_await ActivateFirebase();
        initResult_(InitializationResult::Initialized);
    } catch (const std::exception& error) {
        // Step failures end in the steps' own handlers; this one takes what is thrown between
        // them, such as by the time-out stop or the result callback.
        Logger().Fatal("Error occured while ConfigureFirebase", error);
        AbortInitialization(framework::FailureReason::ThirdParty);
    }
}

void FirebaseRemoteConfigService::StepFailed(const std::string& prefix,
                                             const std::exception& error) {
    std::string detail;
    // The pointer cast gives null for other exception types; the message is then the prefix alone,
    // with the error passed beside it.
    if (const auto* firebase = dynamic_cast<const sdk::FirebaseException*>(&error))
        detail = "Error code: " + std::to_string(firebase->ErrorCode()) + " " + firebase->what();
    Logger().Fatal(prefix + detail, error);
    AbortInitialization(framework::FailureReason::ThirdParty);
}

engine::Task<void> FirebaseRemoteConfigService::SetConfigSettings() {
    try {
        Logger().Debug("Set config settings");
        co_await sdk::FirebaseRemoteConfig::SetConfigSettingsAsync(config_->fetchTimeout,
                                                                   config_->minimumFetchInterval);
    } catch (const std::exception& error) {
        StepFailed("Error occured while SetConfigSettings. ", error);
    }
}

engine::Task<void> FirebaseRemoteConfigService::SetDefaults() {
    try {
        Logger().Debug("Set defaults");
        // Made outside the inner try: if building the defaults or the call itself throws, the flag
        // stays false.
        auto handed = sdk::FirebaseRemoteConfig::SetDefaultsAsync(
            firebase_remote_config_service::DefaultsJson());
        // The SDK holds the defaults once the call has ended, also when it failed.
        try {
            co_await handed;
        } catch (...) {
            firebaseDefaultConfigReady_ = true;
            // Rethrown so the outer handler reports the failure; its abort flag then keeps reads
            // on the module's defaults although the SDK flag is now set.
            throw;
        }
        firebaseDefaultConfigReady_ = true;
    } catch (const std::exception& error) {
        StepFailed("Error occured while SetDefaults. ", error);
    }
}

engine::Task<void> FirebaseRemoteConfigService::Fetch() {
    try {
        Logger().Debug("Fetch configurations");
        // The setting is in milliseconds and is passed on in seconds: 5000 becomes 5.0, and
        // dividing by 1000.0 keeps fractions, so 1500 gives 1.5.
        const bool fetched =
            config_->CustomFetchCacheDuration
                ? co_await sdk::FirebaseRemoteConfig::FetchAsync(
                      static_cast<double>(config_->fetchCacheDuration) / 1000.0)
                : co_await sdk::FirebaseRemoteConfig::FetchAsync();
        // A plain false is turned into an exception so that it takes the same failure path as a
        // thrown error.
        if (!fetched)
            throw sdk::FirebaseException(sdk::FirebaseRemoteConfig::kInternalError,
                                         "The fetch failed");
    } catch (const std::exception& error) {
        StepFailed("Error occured while Fetch. ", error);
    }
}

engine::Task<void> FirebaseRemoteConfigService::ActivateFirebase() {
    try {
        // Tested here because an earlier failed step does not end the chain; without it,
        // activation would still run after a failed fetch.
        if (abortActivation_) co_return;
        Logger().Debug("Activate configurations");
        co_await sdk::FirebaseRemoteConfig::ActivateAsync();
    } catch (const std::exception& error) {
        StepFailed("Error occured while ActivateFirebase. ", error);
    }
}

RemoteValue FirebaseRemoteConfigService::GetValue(RemoteValueType type, const std::string& key) {
    if (!firebaseDefaultConfigReady_ || abortActivation_) {
        const auto& defaults = Dorvish::DefaultRemoteVariables();
        const auto found = defaults.find(key);
        // The requested type plays no part here: an enumeration default can come back as a
        // RemoteEnumValue, where the SDK path gives a 64-bit integer.
        if (found != defaults.end()) return found->second;
        Logger().Warn(key + " isn't in defaultValues dictionary. Returning\"default\"...");
        return {};
    }
    const auto value = sdk::FirebaseRemoteConfig::GetValue(key);
    switch (type) {
    case RemoteValueType::Boolean: return value.BooleanValue();
    case RemoteValueType::Int64: return static_cast<std::int64_t>(value.LongValue());
    case RemoteValueType::Int32: {
        const auto number = value.LongValue();
        // Checked before the cast, which would otherwise change the number silently: 2147483648
        // throws, while -2147483648 still passes.
        if (number < std::numeric_limits<std::int32_t>::min() ||
            number > std::numeric_limits<std::int32_t>::max())
            throw std::overflow_error("Value was either too large or too small for an Int32.");
        return static_cast<std::int32_t>(number);
    }
    // Narrowed from a double, so digits beyond float precision are lost: 16777217 reads as
    // 16777216.
    case RemoteValueType::Single: return static_cast<float>(value.DoubleValue());
    case RemoteValueType::Double: return value.DoubleValue();
    case RemoteValueType::Enumeration: return static_cast<std::int64_t>(value.LongValue());
    // A type without a case of its own comes back as the SDK's text.
    default: return value.StringValue();
    }
}

} // namespace services
