#pragma once

#include "engine/object/Ref.h"
#include "game/autoplay/AutoplayNarrator.h"

namespace game {

class TriviaQuizStartPopup;

/// Plays the trivia quiz the way a player who knows the answers would: takes the offer (which
/// opens the hub and starts its playable chapter), answers every page right, presses next on
/// the win panel (restart on a fail panel) and leaves the hub for the main list again.
class TriviaAutoplay : private AutoplayNarrator {
public:
    explicit TriviaAutoplay(Sink narrate);

    using AutoplayNarrator::ForgetHolding;
    using AutoplayNarrator::Holding;
    using AutoplayNarrator::TakeCompleted;

    /// One look at the mode: acts when something takes an action. True while the mode or its
    /// hub holds the screen, so the caller makes no normal move.
    bool Step();
    /// Chapters won since construction.
    int Won() const { return won_; }

private:
    int won_ = 0;
    /// The quiz popup last seen open, and when it was first seen (unscaled seconds).
    engine::Ref<TriviaQuizStartPopup> shown_;
    double startedAt_ = 0.0;
};

} // namespace game
