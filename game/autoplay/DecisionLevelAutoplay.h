#pragma once

#include "engine/object/Ref.h"
#include "game/autoplay/AutoplayNarrator.h"

namespace game {

class DecisionsLevelBase;

/// Plays the decision levels the way a player who knows the answers would: presses the offer's
/// play button, picks a right button of every step once the step takes picks (a free one before
/// a rewarded one), confirms skin steps, restarts from a fail panel and presses next on the win
/// panel. The normal level is released while a decision level runs and loaded again after it.
class DecisionLevelAutoplay : private AutoplayNarrator {
public:
    explicit DecisionLevelAutoplay(Sink narrate);

    using AutoplayNarrator::ForgetHolding;
    using AutoplayNarrator::Holding;
    using AutoplayNarrator::TakeCompleted;

    /// One look at the mode: acts when something takes an action. True while the mode holds the
    /// screen (its offer open, a decision level live), so the caller makes no normal move.
    bool Step();

private:
    /// The decision level last seen live, and when it was first seen (unscaled seconds).
    engine::Ref<DecisionsLevelBase> seen_;
    double startedAt_ = 0.0;
};

} // namespace game
