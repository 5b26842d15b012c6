#pragma once

#include "services/haptics/android/HapticConstants.h"

#include <vector>

namespace services {

/// Composed effects (API level 30 and above).
class VibrationEffectComposition {
public:
    static constexpr const char* kCompositionClass = "android.os.VibrationEffect$Composition";

    VibrationEffectComposition() = delete;

    /// Below API level 30 nothing. Every handle is released on every path.
    static void VibrateComposite(const std::vector<CompositeVibration>& compositeVibrations);
};

} // namespace services
