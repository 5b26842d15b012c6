#pragma once

namespace game {

/// Where the player is: the home page or a level.
enum class GameState { HomePage = 0, GameIn = 1 };

} // namespace game
