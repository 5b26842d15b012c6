#pragma once

namespace game {

/// The level-complete panel's last choice; `ReplayLevel` makes the next load keep the level.
enum class LevelEndChoice { NextLevel = 0, ReplayLevel = 1 };

} // namespace game
