/*
 * Fetches the Android objects and the API level over the native bridge and keeps them in one
 * process-wide record, so later calls skip the lookup. The view and the vibrator service are both
 * reached through the current activity. Failed calls leave as exceptions through `Checked`, except
 * the API level read, which answers 0 instead.
 */
#include "services/haptics/android/CommonClasses.h"

#include "engine/native/NativePlayer.h"
#include "framework/core/StaticState.h"

#include <optional>
#include <variant>

namespace services {

namespace common_classes {

struct Handles {
    engine::NativeObject activity;
    engine::NativeObject playerView;
    engine::NativeObject vibrator;
    std::optional<int> sdkVersion;
};

// The record is allocated once and its address never changes. The registered callback only
// overwrites it with an empty one, so references stay valid and each handle is looked up again at
// its next use.
Handles& Cached() {
    static auto* handles = [] {
        auto* made = new Handles();
        framework::StaticState::Register([made] { *made = Handles(); });
        return made;
    }();
    return *handles;
}

} // namespace common_classes

using engine::NativeBridge;

engine::NativeValue CommonClasses::Checked(const engine::NativeResult& result) {
    if (!result.Ok()) throw NativeCallError(result.error);
    return result.value;
}

engine::NativeObject CommonClasses::CurrentActivity() {
    auto& handles = common_classes::Cached();
    if (handles.activity.IsNull())
        handles.activity =
            Checked(NativeBridge::GetStaticField(engine::NativePlayer::kClass, "currentActivity"))
                .AsObject();
    return handles.activity;
}

engine::NativeObject CommonClasses::PlayerView() {
    auto& handles = common_classes::Cached();
    // The handle is assigned only after every lookup succeeded, so a throw midway leaves it null
    // and the next call starts over.
    if (handles.playerView.IsNull()) {
        const auto content = Checked(NativeBridge::GetStaticField(kRIdClass, "content"));
        const auto root =
            Checked(NativeBridge::Call(CurrentActivity(), "findViewById", content)).AsObject();
        handles.playerView = Checked(NativeBridge::Call(root, "getChildAt", 0)).AsObject();
    }
    return handles.playerView;
}

engine::NativeObject CommonClasses::VibratorService() {
    auto& handles = common_classes::Cached();
    if (handles.vibrator.IsNull())
        handles.vibrator =
            Checked(NativeBridge::Call(CurrentActivity(), "getSystemService", "vibrator"))
                .AsObject();
    return handles.vibrator;
}

std::string CommonClasses::VibrationEffectClass() {
    return SDKVersion() >= 26 ? kVibrationEffectClass : std::string();
}

int CommonClasses::SDKVersion() {
    auto& handles = common_classes::Cached();
    if (!handles.sdkVersion) {
        const auto level = NativeBridge::GetStaticField(kBuildVersionClass, "SDK_INT");
        // A failed or non-integer answer is not kept, so the next call asks again. With 0 the
        // tests for a minimum level fail, while `SupportOverrideGlobalSetting` holds.
        if (!level.Ok() || !std::holds_alternative<std::int64_t>(level.value.Raw())) return 0;
        handles.sdkVersion = static_cast<int>(level.value.AsInt());
    }
    return *handles.sdkVersion;
}

bool CommonClasses::HasAmplitudeControl() {
    // The order matters: below API level 26 the service has no such method, and the level test
    // keeps the call from being made.
    return SDKVersion() >= 26 && HasVibrator() &&
           Checked(NativeBridge::Call(VibratorService(), "hasAmplitudeControl")).AsBool();
}

bool CommonClasses::HasVibrator() {
    return Checked(NativeBridge::Call(VibratorService(), "hasVibrator")).AsBool();
}

} // namespace services
