#pragma once

#include "engine/native/NativeBridge.h"

#include <stdexcept>
#include <string>

namespace services {

/// An error the native side threw; it reaches the caller of the vibration layer.
class NativeCallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The process-wide native handles of the Android vibration layer, each looked up once and
/// then reused, and the device's capability tests.
class CommonClasses {
public:
    static constexpr const char* kBuildVersionClass = "android.os.Build$VERSION";
    static constexpr const char* kRIdClass = "android.R$id";
    static constexpr const char* kVibrationEffectClass = "android.os.VibrationEffect";

    CommonClasses() = delete;

    /// The answer's value; throws `NativeCallError` when the native side failed.
    static engine::NativeValue Checked(const engine::NativeResult& result);

    static engine::NativeObject CurrentActivity();
    /// The first child of the activity's content view.
    static engine::NativeObject PlayerView();
    static engine::NativeObject VibratorService();
    /// The effect class's name from API level 26; none below (asked again at each read).
    static std::string VibrationEffectClass();

    /// The API level, kept after the first read that answered one; 0 until then.
    static int SDKVersion();
    static bool SupportVibrationEffect() { return SDKVersion() > 25; }
    static bool SupportPredefinedEffect() { return SDKVersion() > 28; }
    static bool SupportVibrationCompositionEffect() { return SDKVersion() >= 30; }
    static bool SupportOverrideGlobalSetting() { return SDKVersion() <= 32; }
    static bool HasAmplitudeControl();
    static bool HasVibrator();
};

} // namespace services
