#pragma once

namespace game {

/// The two clapper-board transitions: before a left-or-right level (`Lor`) and before any other.
enum class ClapperBoardType { Default = 0, Lor = 1 };

} // namespace game
