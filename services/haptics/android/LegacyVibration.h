#pragma once

#include <cstdint>
#include <vector>

namespace services {

/// The vibrator service's own "vibrate", for devices below API level 26.
class LegacyVibration {
public:
    LegacyVibration() = delete;

    /// False without a vibrator; otherwise vibrates and answers true.
    static bool VibrateInternal(std::int64_t milliseconds);
    static bool VibrateInternal(const std::vector<std::int64_t>& pattern, int repeat);
};

} // namespace services
