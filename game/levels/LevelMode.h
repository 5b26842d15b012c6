#pragma once

namespace game {

/// Whether levels come from the main list or from the open special chapter.
enum class LevelMode { Normal = 0, Special = 1 };

} // namespace game
