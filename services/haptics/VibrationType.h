#pragma once

#include <cstdint>
#include <string>

namespace services {

/// The strength of one haptic feedback.
enum class VibrationType : std::int32_t {
    Soft = 0,
    Selection = 1,
    Light = 2,
    Medium = 3,
    Rigid = 4,
    Heavy = 5
};

/// A notification pattern.
enum class VibrationPreset : std::int32_t { Warning = 0, Error = 1, Success = 2 };

std::string EnumName(VibrationType type);
std::string EnumName(VibrationPreset preset);

} // namespace services
