#pragma once

#include "game/services/settings/SettingsType.h"

#include <string>

namespace game {

/// The settings helpers.
class Settings_FV {
public:
    /// The stored-preference key of a setting: the member's name, or "Not found" for any other
    /// value.
    static std::string GetSettingName(SettingsType settingsType);
};

} // namespace game
