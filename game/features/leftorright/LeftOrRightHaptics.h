#pragma once

#include "services/haptics/VibrationType.h"

namespace game {

/// The mode's vibrations: each one asked for only while haptics are on in the settings.
class LeftOrRightHaptics {
public:
    LeftOrRightHaptics() = delete;
    static void TryVibrate(services::VibrationType type);
};

} // namespace game
