/*
 * Answers typed remote lookups through the Admost SDK, handing each getter the default recorded
 * for the key. The default is first converted to the type the getter takes, and one that cannot be
 * converted throws before the SDK is asked. Start-up only waits for the shared bridge and passes
 * on its result.
 */
#include "services/remoteconfig/AdmostRemoteConfigService.h"

#include "sdk/admost/AdmostRemoteConfig.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace services {

namespace admost_remote_config_service {

/// The default as a 64-bit integer: integers and members as they are, truth values as 1 or 0,
/// numbers rounded half to even, texts parsed.
std::int64_t AsInt64(const RemoteValue& value) {
    if (const auto number = value.Integer()) return *number;
    if (value.Is<bool>()) return value.As<bool>() ? 1 : 0;
    // In the usual rounding mode 2.5 gives 2 and 3.5 gives 4.
    if (value.Is<double>()) return std::llrint(value.As<double>());
    if (value.Is<float>()) return std::llrint(value.As<float>());
    if (value.Is<std::string>()) {
        const auto& text = value.As<std::string>();
        std::int64_t parsed = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // The whole text must be the number: "12" parses, but "12a" stops early, and it falls
        // through to the exception below, as do an empty text and one out of range.
        if (error == std::errc() && end == text.data() + text.size()) return parsed;
    }
    throw std::invalid_argument("A " + value.TypeName() + " default is no 64-bit integer");
}

/// The default as a double: numbers as they are, truth values as 1 or 0, texts parsed.
double AsDouble(const RemoteValue& value) {
    // Integers beyond 2^53 may lose their last digits here: 9007199254740993 becomes
    // 9007199254740992.
    if (const auto number = value.Integer()) return static_cast<double>(*number);
    if (value.Is<bool>()) return value.As<bool>() ? 1.0 : 0.0;
    if (value.Is<double>()) return value.As<double>();
    if (value.Is<float>()) return value.As<float>();
    if (value.Is<std::string>()) {
        const auto& text = value.As<std::string>();
        double parsed = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (error == std::errc() && end == text.data() + text.size()) return parsed;
    }
    throw std::invalid_argument("A " + value.TypeName() + " default is no double");
}

} // namespace admost_remote_config_service

void AdmostRemoteConfigService::Initialize(SetResult setResult) {
    auto& bridge = Bridge();
    // A bridge that is already up needs neither the time-out nor a callback.
    if (bridge.Ready()) {
        setResult(framework::InitializationResult::Initialized);
        return;
    }
    StartTimeout();
    bridge.WhenReady([this, setResult](framework::InitializationResult result) {
        // The bridge has answered, whatever the result, so the timer ends before the result is
        // reported.
        StopTimeout();
        // The reason is set before setResult, so it is in place when the failure is announced.
        if (result == framework::InitializationResult::FailedToInitialize)
            SetFailureReason(framework::FailureReason::ThirdParty);
        setResult(result);
    });
}

RemoteValue AdmostRemoteConfigService::GetValue(RemoteValueType type, const std::string& key) {
    namespace convert = admost_remote_config_service;
    using sdk::AdmostRemoteConfig;
    const auto found = DefaultValues().find(key);
    if (found == DefaultValues().end()) {
        // A missing default ends the lookup here, without a call to the SDK.
        Logger().Error(key + " isn't in defaultValues dictionary. Returning\"default\"...");
        return {};
    }
    const auto& fallback = found->second;
    switch (type) {
    case RemoteValueType::Enumeration:
        // The number is wrapped as an enumeration member, which keeps it distinct from a plain
        // integer answer.
        return RemoteEnumValue{AdmostRemoteConfig::GetLong(key, convert::AsInt64(fallback))};
    case RemoteValueType::Boolean:
        // No conversion is tried for this type: a default of 1 or "true" throws, although the
        // integer getters would take a bool as 1 or 0.
        if (!fallback.Is<bool>())
            throw std::invalid_argument("A bool field needs a bool default, not a " +
                                        fallback.TypeName());
        return AdmostRemoteConfig::GetBool(key, fallback.As<bool>());
    case RemoteValueType::Int32:
        return static_cast<std::int32_t>(
            AdmostRemoteConfig::GetLong(key, convert::AsInt64(fallback)));
    case RemoteValueType::Int64:
        return static_cast<std::int64_t>(
            AdmostRemoteConfig::GetLong(key, convert::AsInt64(fallback)));
    case RemoteValueType::Single:
        return static_cast<float>(AdmostRemoteConfig::GetDouble(key, convert::AsDouble(fallback)));
    case RemoteValueType::Double:
        return AdmostRemoteConfig::GetDouble(key, convert::AsDouble(fallback));
    default:
        // Text and the remaining types end here; a null default is passed as an empty text, others
        // in their text form.
        return AdmostRemoteConfig::GetString(key, fallback.IsNull() ? "" : fallback.ToString());
    }
}

} // namespace services
