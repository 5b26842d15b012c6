#pragma once

#include "engine/native/NativeBridge.h"

#include <string>
#include <vector>

namespace testing_haptics {

/// An Android device as the native bridge answers for it: the activity, its content view's
/// player view, the vibrator service, the API level and the effect factories.
struct AndroidDevice {
    static constexpr const char* kVibratorClass = "android.os.Vibrator";
    static constexpr const char* kPlayerViewClass = "com.quimbly.engine.PlayerView";

    int apiLevel = 33;
    bool hasVibrator = true;
    bool hasAmplitudeControl = true;
    bool viewPerformsFeedback = true;
    /// Non-empty: the view's haptic call throws this.
    std::string feedbackError{};

    void Script() const;

    /// The calls that act (effect factories, composition steps, haptic feedback, vibrate), as
    /// "member(args)" with objects shown by their class.
    static std::vector<std::string> Actions();
};

} // namespace testing_haptics
