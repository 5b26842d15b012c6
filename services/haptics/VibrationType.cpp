/*
 * Gives the member names of the two haptic enums as text. `Vibrator` looks these strings up in the
 * settings' tables, so a changed spelling here would miss its entry and select the fallback.
 */
#include "services/haptics/VibrationType.h"

namespace services {

std::string EnumName(VibrationType type) {
    switch (type) {
    case VibrationType::Soft:
        return "Soft";
    case VibrationType::Selection:
        return "Selection";
    case VibrationType::Light:
        return "Light";
    case VibrationType::Medium:
        return "Medium";
    case VibrationType::Rigid:
        return "Rigid";
    case VibrationType::Heavy:
        return "Heavy";
    }
    // Reached only by a value without an enumerator: 9 becomes "9".
    return std::to_string(static_cast<int>(type));
}

std::string EnumName(VibrationPreset preset) {
    switch (preset) {
    case VibrationPreset::Warning:
        return "Warning";
    case VibrationPreset::Error:
        return "Error";
    case VibrationPreset::Success:
        return "Success";
    }
    return std::to_string(static_cast<int>(preset));
}

} // namespace services
