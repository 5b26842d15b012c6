#pragma once

namespace game::kit {

/// Deb2 of the level rows: the game-wide tap debounce. One flag serves every debounced handler
/// of the game, so an accepted tap also blocks the others until its window has passed.
struct Debounce {
    static constexpr float kSeconds = 2.f;

    /// True at most once per `kSeconds` window; a tap inside the window is dropped.
    static bool Accepts();
};

} // namespace game::kit
