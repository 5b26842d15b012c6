#pragma once

#include "game/autoplay/AutoplayNarrator.h"

namespace game {

/// Plays the mission the way a player would: its progression menu, opened when the mission
/// starts or a reward becomes due, is closed through the menu's close button once it has
/// opened, so the reward is handed out and the level goes on to its next-level panel.
class MissionAutoplay : private AutoplayNarrator {
public:
    explicit MissionAutoplay(Sink narrate);

    using AutoplayNarrator::ForgetHolding;
    using AutoplayNarrator::Holding;

    /// One look at the menu: closes it once it is fully open. True while it shows, so the
    /// caller makes no normal move.
    bool Step();
    /// The mission runs: its levels are reported as the mission's.
    static bool Running();
};

} // namespace game
