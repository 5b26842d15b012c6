#pragma once

#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenState.h"

#include <functional>
#include <memory>

namespace engine {

class Object;
class Sequence;
class TweenRunner;

/// What tween and sequence handles share: the options, the controls and the queries.
///
/// A handle is a shared reference to its tween: copies control the same tween, and an empty
/// or dead handle does nothing. The options return the handle for chaining and are meant to be
/// set right after creation; a tween inside a sequence takes its options at the time it is
/// added. A tween inside a sequence is played by the sequence: its controls only write a
/// warning.
///
/// Lifetime: a tween begins updating at the tween stage of the frame after it was created (a
/// tween created between frames begins with the next one); it reads its start values at that
/// first update, after its delay, so the placement set before then is where it starts. It is
/// killed once complete, when its target object is destroyed, or through `Kill`.
template <class Self> class TweenHandle {
public:
    /// Default `Ease::kDefault` (sequences: linear).
    Self& SetEase(EaseType ease);
    /// `amplitude` and `period` as `Ease::Evaluate` takes them.
    Self& SetEase(EaseType ease, float amplitude, float period = 0.f);
    /// `count` cycles (0 is taken as 1, a negative count loops without end). Default 1.
    Self& SetLoops(int count, LoopType type = LoopType::Restart);
    /// Seconds before the first cycle; the start values are read when it has passed.
    Self& SetDelay(float seconds);
    /// The end value is taken as an offset from the start value.
    Self& SetRelative(bool relative = true);
    /// Advances on unscaled time, ignoring the time scale.
    Self& SetIgnoreTimeScale(bool ignore = true);
    Self& SetId(TweenId id);
    /// The object the tween acts on: `TweenRunner::KillTarget` finds it by it, and it stops
    /// silently once the object is destroyed. Transform tweens target their transform.
    Self& SetTarget(const Ref<Object>& target);
    /// Runs once, when the first cycle begins (after the delay).
    Self& OnStart(std::function<void()> callback);
    /// Runs after every update that moved the tween, the completing one included.
    Self& OnUpdate(std::function<void()> callback);
    /// Runs when the last cycle ends, or when `Complete` jumps there; never for a killed tween.
    Self& OnComplete(std::function<void()> callback);

    /// Stops the tween where it is, without its completion callback; with `complete`, as
    /// `Complete` first.
    void Kill(bool complete = false) const;
    /// Jumps to the end values and runs the completion callback (skipping the start and
    /// update callbacks and a sequence's inner callbacks), then kills the tween. An endless
    /// tween instead ends its current cycle, without the completion callback.
    void Complete() const;
    /// Holds the tween where it is until `Play`.
    void Pause() const;
    void Play() const;

    /// Not yet complete nor killed (waiting, playing or paused).
    bool IsActive() const;
    /// Active and not paused.
    bool IsPlaying() const;
    /// Reached its end (itself or through `Complete`).
    bool IsComplete() const;
    /// Seconds of one cycle; 0 for an empty handle.
    float Duration() const;
    /// Seconds played, delay included.
    float Elapsed() const;

protected:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    /// The state when a control may act on it: warns about tweens inside sequences.
    TweenState* Controllable(const char* operation) const;

    std::shared_ptr<TweenState> state_;

private:
    friend class Sequence;
    friend class TweenRunner;
    Self& Chain() { return static_cast<Self&>(*this); }
};

} // namespace engine
