#pragma once

namespace game {

/// Whether levels come from the main list or from the open special chapter.
enum class LevelMode { Normal = 0, Special = 1 };

/// "Normal" or "Special", as log lines print the mode.
constexpr const char* LevelModeName(LevelMode mode) {
    return mode == LevelMode::Special ? "Special" : "Normal";
}

} // namespace game
