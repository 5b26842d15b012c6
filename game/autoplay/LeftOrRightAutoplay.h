#pragma once

#include "engine/util/Event.h"
#include "game/autoplay/AutoplayNarrator.h"

namespace game {

/// Plays the left-or-right levels the way a player would: picks a free option of every step
/// through the level's panel (the left one unless only the right one is free), and presses next
/// on the snapshot page. These levels complete through the hub's level-complete event rather
/// than a completion call; `Completed` says when the one in play has.
class LeftOrRightAutoplay : private AutoplayNarrator {
public:
    explicit LeftOrRightAutoplay(Sink narrate);

    using AutoplayNarrator::ForgetHolding;
    using AutoplayNarrator::Holding;

    /// One look at the level in play: acts when its panel takes an action. True while a
    /// left-or-right level holds the screen, so the caller makes no normal move.
    bool Step();
    /// The left-or-right level in play completed since the last `Reset`.
    bool Completed() const { return completed_; }
    /// Forgets the last completion (a new level comes up).
    void Reset() { completed_ = false; }

private:
    bool completed_ = false;
    engine::ScopedSubscription completeLevel_;
};

} // namespace game
