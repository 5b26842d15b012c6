/*
 * Both overloads ask for a vibrator first and send nothing without one. False therefore means only
 * that; a failing native call throws from `Checked`. `VibrationEffect` comes here when its own
 * attempt answered false.
 */
#include "services/haptics/android/LegacyVibration.h"

#include "services/haptics/android/CommonClasses.h"

namespace services {

bool LegacyVibration::VibrateInternal(std::int64_t milliseconds) {
    if (!CommonClasses::HasVibrator()) return false;
    CommonClasses::Checked(
        engine::NativeBridge::Call(CommonClasses::VibratorService(), "vibrate", milliseconds));
    return true;
}

bool LegacyVibration::VibrateInternal(const std::vector<std::int64_t>& pattern, int repeat) {
    if (!CommonClasses::HasVibrator()) return false;
    CommonClasses::Checked(
        engine::NativeBridge::Call(CommonClasses::VibratorService(), "vibrate", pattern, repeat));
    return true;
}

} // namespace services
