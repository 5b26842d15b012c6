/*
 * Builds endless or there-and-back tweens for a transform, with PerformHeartBeatEffect composed of
 * Pulse calls; a null target gives an empty tween or sequence.
 */
#include "game/features/decision/DecisionLevelsEffects.h"

#include "engine/object/Transform.h"

namespace game {

engine::Tween DecisionLevelsEffects::StartShine(const engine::Ref<engine::Transform>& shine) {
    if (!shine) return {};
    return engine::Tween::RotateLocal(shine, {0, 0, 180}, 2.5f, engine::RotationMode::Full)
        .SetRelative()
        .SetEase(engine::EaseType::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
}

// One cycle lasts prependInterval plus two pulses of 0.5 s: with an interval of 1, that is 2 s
// before it repeats.
engine::Sequence
DecisionLevelsEffects::PerformHeartBeatEffect(const engine::Ref<engine::Transform>& target,
                                              float prependInterval) {
    if (!target) return {};
    auto sequence = engine::Sequence::Create();
    sequence.AppendInterval(prependInterval);
    for (int punch = 0; punch < 2; ++punch) {
        sequence.Append(Pulse(target, 0.15f, 0.25f, engine::EaseType::Linear));
    }
    sequence.SetEase(engine::EaseType::OutBack).SetLoops(-1);
    return sequence;
}

// Relative scaling adds amount to the current scale: from 1, an amount of 0.15 reaches 1.15, and
// the second yoyo loop returns to 1, so the whole takes twice `seconds`.
engine::Tween DecisionLevelsEffects::Pulse(const engine::Ref<engine::Transform>& target,
                                           float amount, float seconds, engine::EaseType ease) {
    if (!target) return {};
    return engine::Tween::Scale(target, {amount, amount, amount}, seconds)
        .SetRelative()
        .SetEase(ease)
        .SetLoops(2, engine::LoopType::Yoyo);
}

} // namespace game
