#pragma once

namespace game {

/// How hard a special-level chapter is; shown as a label in difficulty mode.
enum class DifficultyLevel : int { NotHard = 0, Hard = 1, Harder = 2, Hardest = 3 };

/// The member's name in upper case ("HARD"): the localization term of its label.
const char* DifficultyLevelTerm(DifficultyLevel level);

} // namespace game
