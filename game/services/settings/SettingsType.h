#pragma once

namespace game {

/// The stored sound and haptic settings; each member's name is its stored-preference key.
enum class SettingsType {
    SETTINGS_MUSIC_AUDIO_SOURCE = 0,
    SETTINGS_LEVEL_AUDIO_SOURCE = 1,
    SETTINGS_HAPTIC = 2,
};

} // namespace game
