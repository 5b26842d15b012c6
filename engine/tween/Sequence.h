#pragma once

#include "engine/tween/TweenHandle.h"

#include <functional>
#include <memory>

namespace engine {

class SequenceState;

/// A handle to a sequence: tweens, intervals and callbacks laid out on one timeline and played
/// as one tween (see TweenHandle for the options, controls and lifetime).
///
/// Build it right after `Create`, before its first update: a sequence that started takes
/// nothing more. Each tween it takes must be fresh (not started, not in another sequence); its
/// place on the timeline spans its delay and its cycles, an endless tween counting once (with a
/// warning). A nested tween reads its start values when the sequence first reaches it, and its
/// callbacks run as the sequence plays it, its completion callback each time it is played to
/// its end. Inserted callbacks run each time the playhead passes them, either way (a yoyo
/// plays the timeline backwards). A sequence's ease, linear by default, shapes the whole
/// timeline; restart and incremental loops both restart it.
class Sequence final : public TweenHandle<Sequence> {
public:
    Sequence() = default;

    /// A new empty sequence, registered with the engine's runner.
    static Sequence Create();

    /// Places a tween or sequence at the end of the timeline.
    template <class Handle> Sequence& Append(const TweenHandle<Handle>& tween) {
        return Add(Placement::Append, 0.f, tween.state_);
    }
    /// Places a tween or sequence at the start of the last thing appended, joined or inserted,
    /// so that the two play together.
    template <class Handle> Sequence& Join(const TweenHandle<Handle>& tween) {
        return Add(Placement::Join, 0.f, tween.state_);
    }
    /// Places a tween or sequence at `seconds` from the start (negative reads as 0).
    template <class Handle> Sequence& Insert(float seconds, const TweenHandle<Handle>& tween) {
        return Add(Placement::Insert, seconds, tween.state_);
    }
    /// Adds `seconds` of nothing at the end.
    Sequence& AppendInterval(float seconds);
    /// Adds `seconds` of nothing at the start, moving everything later.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

private:
    friend class TweenHandle<Sequence>;
    enum class Placement { Append, Join, Insert };
    explicit Sequence(std::shared_ptr<TweenState> state) : TweenHandle(std::move(state)) {}

    Sequence& Add(Placement placement, float seconds, const std::shared_ptr<TweenState>& tween);
    Sequence& AddCallback(Placement placement, float seconds, std::function<void()> callback);
    /// The sequence's state while it may still be built: null for an empty or dead handle, and
    /// with an error line once the sequence started.
    SequenceState* Building() const;
};

} // namespace engine
