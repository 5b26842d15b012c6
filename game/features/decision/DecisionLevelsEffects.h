#pragma once

#include "engine/object/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
} // namespace engine

namespace game {

/// The looping tweens the decision-level screens share.
class DecisionLevelsEffects {
public:
    DecisionLevelsEffects() = delete;

    /// Turns `shine` 180 degrees about the view axis every 2.5 s, linear, without end, each turn
    /// continuing from the last.
    static engine::Tween StartShine(const engine::Ref<engine::Transform>& shine);
    /// Endless: a pause of `prependInterval` seconds, then two scale punches of 0.15 on each
    /// axis of 0.5 s each, the whole eased out-back.
    static engine::Sequence PerformHeartBeatEffect(const engine::Ref<engine::Transform>& target,
                                                   float prependInterval);
    /// Scale + `amount` on every axis in `seconds`, there and back once.
    static engine::Tween Pulse(const engine::Ref<engine::Transform>& target, float amount,
                               float seconds, engine::EaseType ease);
};

} // namespace game
