#pragma once

#include "services/haptics/android/HapticConstants.h"

namespace services {

/// The player view's haptic feedback.
class HapticFeedback {
public:
    /// The platform's flag that ignores the global haptic setting.
    static constexpr int kFlagIgnoreGlobalSetting = 2;

    HapticFeedback() = delete;

    /// Whether the view performed the feedback. Up to API level 32 the flag that ignores the
    /// global setting goes with it. A failing call is logged at Fatal and answers false.
    static bool Feedback(HapticFeedbackConstants key);
};

} // namespace services
