#include "engine/tween/Sequence.h"

#include "engine/log/EngineLog.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace engine {

/// The timeline of a sequence: children (tweens and callbacks) by start time, and where the
/// playhead last showed it.
class SequenceState final : public TweenState {
public:
    SequenceState() : TweenState(0.f) { ease = EaseType::Linear; }

    /// Seconds of the timeline, kept in double precision so that the end of the timeline is
    /// exactly the end of the child that ends last.
    double Length() const { return length_; }
    /// Places a child; exactly one of `tween` and `callback` is set.
    void Place(double start, std::shared_ptr<TweenState> tween, std::function<void()> callback) {
        double length = tween ? tween->Span() : 0.0;
        auto at =
            std::upper_bound(children_.begin(), children_.end(), start,
                             [](double time, const Child& other) { return time < other.start; });
        children_.insert(at, Child{start, length, std::move(tween), std::move(callback)});
        lastStart = start;
        Extend(start + length);
    }
    /// Lengthens the timeline to `end` seconds (never shortens it).
    void Extend(double end) {
        length_ = std::max(length_, end);
        duration = static_cast<float>(length_);
    }
    void Shift(double seconds) {
        double end = length_ + seconds;
        for (Child& child : children_) {
            child.start += seconds;
            end = std::max(end, child.start + child.length);
        }
        lastStart += seconds;
        Extend(end);
    }
    /// Whether `tween` is this sequence or anywhere inside it.
    bool Holds(const TweenState* tween) const {
        if (tween == this) return true;
        return std::any_of(children_.begin(), children_.end(), [&](const Child& child) {
            auto* inner = dynamic_cast<const SequenceState*>(child.tween.get());
            return child.tween.get() == tween || (inner && inner->Holds(tween));
        });
    }

    void Rewind() override {
        if (killed || !started) return;
        if (TargetLost()) {
            killed = true;
            return;
        }
        ResetPlayhead();
        RewindChildren();
        shownCycle_ = 0;
    }

    void Release() override {
        for (Child& child : children_) {
            if (child.tween) child.tween->Release();
        }
        children_.clear();
        TweenState::Release();
    }

    /// Where a join places its child.
    double lastStart = 0.0;

protected:
    bool Begin() override {
        shown_ = kBeforeStart;
        shownCycle_ = 0;
        return true;
    }

    void Render(std::int64_t cycle, float eased) override {
        // A tiny sequence crossing many cycles in one update plays only the last few of them;
        // yoyo skips keep the parity of the cycle.
        std::int64_t behind = cycle - shownCycle_;
        if (std::llabs(behind) > kMostCyclesPerUpdate) {
            std::int64_t skip =
                behind - (behind > 0 ? kMostCyclesPerUpdate : -kMostCyclesPerUpdate);
            if (loopType == LoopType::Yoyo) skip -= skip % 2;
            shownCycle_ += skip;
        }
        while (shownCycle_ < cycle && !killed) {
            Show(ContentAt(shownCycle_, 1.f), Muted());
            ++shownCycle_;
            if (loopType != LoopType::Yoyo) RewindChildren();
        }
        while (shownCycle_ > cycle && !killed) {
            Show(ContentAt(shownCycle_, 0.f), Muted());
            --shownCycle_;
            if (loopType != LoopType::Yoyo) {
                // Backwards across a restart: the previous cycle is seen from its end.
                shown_ = kBeforeStart;
                Show(length_, true);
            }
        }
        if (!killed) Show(length_ * std::clamp(eased, 0.f, 1.f), Muted());
    }

private:
    struct Child {
        double start = 0.0;
        double length = 0.0;
        std::shared_ptr<TweenState> tween;
        std::function<void()> callback;
    };

    /// Below every time on the timeline: nothing has been shown yet.
    static constexpr double kBeforeStart = -1.0;
    static constexpr std::int64_t kMostCyclesPerUpdate = 64;

    double ContentAt(std::int64_t cycle, float fraction) const {
        return length_ * std::clamp(EaseAt(cycle, fraction), 0.f, 1.f);
    }

    /// Moves the timeline's playhead from where it was shown to `to`, playing every child it
    /// passes: forwards in start order, backwards in reverse, so that the child that plays
    /// last on the timeline decides a value shared by several.
    void Show(double to, bool muted) {
        double from = shown_;
        if (to == from) return;
        bool forward = to > from;
        shown_ = to;
        auto play = [&](Child& child) {
            double end = child.start + child.length;
            bool passed =
                forward ? child.start <= to && from < end : to <= end && child.start < from;
            if (!passed) return;
            if (child.tween) {
                // The child's own span at its end, so that it completes exactly.
                double local = to >= end ? child.length : std::max(0.0, to - child.start);
                child.tween->MoveTo(local, forward, muted);
            } else if (!muted) {
                Call(child.callback);
            }
        };
        if (forward) {
            for (Child& child : children_) {
                play(child);
                if (killed) return;
            }
        } else {
            for (auto it = children_.rbegin(); it != children_.rend() && !killed; ++it) play(*it);
        }
    }

    /// Puts every child that played back to its start, last to first, so that the first
    /// child's start values win; callbacks pass again in the next cycle.
    void RewindChildren() {
        for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
            if (it->tween) it->tween->Rewind();
        }
        shown_ = kBeforeStart;
    }

    std::vector<Child> children_;
    double length_ = 0.0;
    double shown_ = kBeforeStart;
    std::int64_t shownCycle_ = 0;
};

Sequence Sequence::Create() {
    auto state = std::make_shared<SequenceState>();
    TweenRunner::Current().Add(state);
    return Sequence(std::move(state));
}

SequenceState* Sequence::Building() const {
    if (!state_ || state_->killed) return nullptr;
    if (state_->started) {
        EngineLog::Error("A sequence that has started takes nothing more.");
        return nullptr;
    }
    return static_cast<SequenceState*>(state_.get());
}

Sequence& Sequence::Add(Placement placement, float seconds,
                        const std::shared_ptr<TweenState>& tween) {
    SequenceState* sequence = Building();
    // An empty handle is a tween whose creation already reported its failure.
    if (!sequence || !tween) return *this;
    const char* refusal = nullptr;
    if (tween->started || tween->killed) {
        refusal = "it has started or was killed";
    } else if (tween->nested) {
        refusal = "it is already in a sequence";
    } else if (auto* inner = dynamic_cast<SequenceState*>(tween.get());
               inner && inner->Holds(sequence)) {
        refusal = "a sequence cannot hold itself";
    }
    if (refusal) {
        EngineLog::Error(std::string("Sequence cannot take the tween: ") + refusal + ".");
        return *this;
    }
    if (tween->IsInfinite()) {
        EngineLog::Warning("An endless tween inside a sequence plays one cycle.");
        tween->loops = 1;
    }
    tween->nested = true;
    double start = placement == Placement::Append ? sequence->Length()
                   : placement == Placement::Join ? sequence->lastStart
                                                  : std::max(0.f, seconds);
    sequence->Place(start, tween, nullptr);
    return *this;
}

Sequence& Sequence::AddCallback(Placement placement, float seconds,
                                std::function<void()> callback) {
    SequenceState* sequence = Building();
    if (!sequence) return *this;
    double start = placement == Placement::Append ? sequence->Length() : std::max(0.f, seconds);
    sequence->Place(start, nullptr, std::move(callback));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return AddCallback(Placement::Append, 0.f, std::move(callback));
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    return AddCallback(Placement::Insert, seconds, std::move(callback));
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceState* sequence = Building()) {
        sequence->lastStart = sequence->Length();
        sequence->Extend(sequence->Length() + TweenState::ValidSeconds(seconds, "interval"));
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (SequenceState* sequence = Building())
        sequence->Shift(TweenState::ValidSeconds(seconds, "interval"));
    return *this;
}

} // namespace engine
