#pragma once

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"

#include <cstdint>
#include <exception>
#include <functional>

namespace engine {

/// How a tween repeats its cycle.
enum class LoopType {
    Restart,     ///< Every cycle plays from the start value to the end value.
    Yoyo,        ///< Odd cycles play backwards, from the end value to the start value.
    Incremental, ///< Every cycle starts where the previous one ended (sequences: restart).
};

/// The state shared by the handles of one tween or sequence, and the timeline every kind of
/// tween follows: the delay, then the cycles. The kinds (value tweens, sequences) supply
/// `Begin` and `Render`. Engine-internal: game code holds `Tween` and `Sequence` handles.
///
/// Callbacks run guarded: what they throw is logged as an exception entry and the tween goes
/// on. A tween never renders or calls back again once it is killed or its target destroyed.
class TweenState {
public:
    explicit TweenState(float cycleSeconds);
    virtual ~TweenState() = default;
    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;

    /// `seconds`, or 0 with a warning naming `what` when it is negative or not finite.
    static float ValidSeconds(float seconds, const char* what);

    // Options, set through the handles before the tween starts.
    float duration = 0.f; ///< Seconds of one cycle.
    float delay = 0.f;    ///< Seconds before the first cycle.
    int loops = 1;        ///< Number of cycles; negative for endless.
    LoopType loopType = LoopType::Restart;
    EaseType ease = Ease::kDefault;
    float amplitude = Ease::kDefaultAmplitude;
    float period = 0.f;
    bool relative = false;
    bool ignoreTimeScale = false;
    TweenId id;
    /// The object the tween acts on: it stops silently once the object is destroyed. Held
    /// until the tween is released, so the closures that act on it never see freed memory.
    Ref<Object> target;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    // Progress.
    std::uint64_t createdFrame = 0;
    bool started = false;
    bool complete = false;
    bool killed = false;
    bool paused = false;
    /// Played by a sequence, not by the runner.
    bool nested = false;

    bool IsInfinite() const { return loops < 0; }
    /// Seconds from the start of the delay to the end of the last cycle; infinite when endless.
    double Span() const;
    /// Seconds of the local timeline played so far.
    double Position() const { return position_; }
    /// The cycle the playhead is in (an endless zero-length tween counts one per update).
    std::int64_t CurrentCycle() const;
    /// True when the tween has a target that was destroyed.
    bool TargetLost() const { return target.Get() != nullptr && !target; }
    /// A top-level tween that is waiting, playing or paused, its target (if any) alive.
    bool IsRunning() const { return !killed && !complete && !nested && !TargetLost(); }

    /// Advances a top-level tween by `seconds`; it is killed once complete.
    void Advance(double seconds);
    /// Moves the playhead to local time `to` (clamped to the span) and renders. `forward`
    /// tells the direction, which zero-length tweens cannot tell from the times; `muted`
    /// skips every callback (jumps, rewinds).
    void MoveTo(double to, bool forward, bool muted);
    /// Jumps to the end and runs the completion callback (an endless tween ends its current
    /// cycle without it), then kills the tween.
    void Complete();
    void Kill(bool completeFirst);
    /// Puts the tween back to its start state, silently, as if it had not played; a sequence
    /// rewinds its children last to first so that the first one's start values win.
    virtual void Rewind();
    /// Drops the closures and references once the tween is dead; sequences release their
    /// children. The runner calls it outside any callback of the tween.
    virtual void Release();

protected:
    /// Reads the start values; answers false (the tween is then killed) when that failed.
    virtual bool Begin() = 0;
    /// Shows the state of cycle `cycle` at eased fraction `eased` of it.
    virtual void Render(std::int64_t cycle, float eased) = 0;

    /// The eased fraction of cycle `cycle` at time fraction `fraction`, mirrored on the
    /// backward cycles of a yoyo.
    float EaseAt(std::int64_t cycle, float fraction) const;
    bool Muted() const { return muted_; }
    /// Runs a callback of game code unless muted, logging what it throws.
    void Call(const std::function<void()>& callback) const;
    /// Runs a getter or setter of game code; when it throws, logs it, kills the tween (its
    /// target is unusable) and answers false.
    template <class Accessor> bool Access(Accessor&& accessor) {
        try {
            accessor();
            return true;
        } catch (...) {
            Fail(std::current_exception());
            return false;
        }
    }
    void ResetPlayhead();

private:
    void Fail(std::exception_ptr error);
    bool StartIfDue(double to, bool forward);
    void Locate(double to, bool forward, std::int64_t& cycle, float& fraction) const;

    double position_ = 0.0;
    /// Cycles played by an endless zero-length tween: one per update.
    std::uint64_t zeroLengthCycles_ = 0;
    bool muted_ = false;
};

} // namespace engine
