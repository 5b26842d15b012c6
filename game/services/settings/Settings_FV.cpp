#include "game/services/settings/Settings_FV.h"

namespace game {

std::string Settings_FV::GetSettingName(SettingsType settingsType) {
    switch (settingsType) {
    case SettingsType::SETTINGS_MUSIC_AUDIO_SOURCE:
        return "SETTINGS_MUSIC_AUDIO_SOURCE";
    case SettingsType::SETTINGS_LEVEL_AUDIO_SOURCE:
        return "SETTINGS_LEVEL_AUDIO_SOURCE";
    case SettingsType::SETTINGS_HAPTIC:
        return "SETTINGS_HAPTIC";
    }
    return "Not found";
}

} // namespace game
