#pragma once

#include "game/autoplay/AutoplayNarrator.h"

namespace game {

/// Plays the trivia quiz the way a player who knows the answers would: takes the offer (which
/// opens the hub and starts its playable chapter), answers every page right, presses next on
/// the win panel (restart on a fail panel) and leaves the hub for the main list again.
class TriviaAutoplay : private AutoplayNarrator {
public:
    explicit TriviaAutoplay(Sink narrate);

    /// One look at the mode: acts when something takes an action. True while the mode or its
    /// hub holds the screen, so the caller makes no normal move.
    bool Step();
    /// Chapters won since construction.
    int Won() const { return won_; }

private:
    int won_ = 0;
};

} // namespace game
