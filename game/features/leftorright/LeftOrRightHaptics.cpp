/*
 * Passes a vibration on to the device only while the settings have haptics switched on.
 */
#include "game/features/leftorright/LeftOrRightHaptics.h"

#include "game/services/settings/SettingsPanel.h"
#include "services/haptics/Vibrator.h"

namespace game {

void LeftOrRightHaptics::TryVibrate(services::VibrationType type) {
    if (SettingsPanel::IsHapticEnabled()) services::Vibrator::Vibrate(type);
}

} // namespace game
