#pragma once

#include "game/autoplay/AutoplayNarrator.h"

namespace game {

/// Plays the timed level challenge's pages the way a player would: takes the reward on the
/// complete page through its button (the one without a video).
class ChallengeAutoplay : private AutoplayNarrator {
public:
    explicit ChallengeAutoplay(Sink narrate);

    using AutoplayNarrator::ForgetHolding;
    using AutoplayNarrator::Holding;

    /// One look at the challenge's complete page: presses its reward button. True while it is
    /// open, so the caller makes no normal move.
    bool Step();
    /// A challenge runs: its levels are reported as the challenge's.
    static bool Running();
};

} // namespace game
