#include "engine/tween/TweenState.h"

#include "engine/log/EngineLog.h"
#include "engine/object/ObjectWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace engine {

TweenState::TweenState(float cycleSeconds) : duration(cycleSeconds) {}

float TweenState::ValidSeconds(float seconds, const char* what) {
    if (std::isfinite(seconds) && seconds >= 0.f) return seconds;
    EngineLog::Warning(std::string("Tween ") + what + " " + std::to_string(seconds) +
                       " is not a valid number of seconds; 0 is used.");
    return 0.f;
}

double TweenState::Span() const {
    if (IsInfinite()) return std::numeric_limits<double>::infinity();
    return static_cast<double>(delay) + static_cast<double>(duration) * loops;
}

std::int64_t TweenState::CurrentCycle() const {
    if (duration <= 0.f) return IsInfinite() ? static_cast<std::int64_t>(zeroLengthCycles_) : 0;
    double cycles = std::floor((position_ - delay) / duration);
    if (!IsInfinite()) cycles = std::min(cycles, static_cast<double>(loops - 1));
    return static_cast<std::int64_t>(std::max(0.0, cycles));
}

float TweenState::EaseAt(std::int64_t cycle, float fraction) const {
    bool backward = loopType == LoopType::Yoyo && cycle % 2 == 1;
    return Ease::Evaluate(ease, backward ? 1.f - fraction : fraction, amplitude, period);
}

void TweenState::Call(const std::function<void()>& callback) const {
    if (!muted_ && callback) ObjectWorld::Invoke(callback);
}

void TweenState::Fail(std::exception_ptr error) {
    // The engine's guard writes the exception entry in its usual form.
    ObjectWorld::Invoke([&] { std::rethrow_exception(error); });
    killed = true;
}

void TweenState::ResetPlayhead() {
    position_ = 0.0;
    complete = false;
}

bool TweenState::StartIfDue(double to, bool forward) {
    if (started) return true;
    if (!forward || to < delay) return false;
    started = true;
    if (!Begin()) return false;
    Call(onStart);
    return !killed;
}

void TweenState::Locate(double to, bool forward, std::int64_t& cycle, float& fraction) const {
    double active = to - delay;
    // A zero-length cycle shows its end once reached going forward, its start otherwise.
    bool atStart = duration > 0.f ? active <= 0.0 : (active < 0.0 || (active == 0.0 && !forward));
    if (atStart) {
        cycle = 0;
        fraction = 0.f;
    } else if (duration <= 0.f) {
        cycle = IsInfinite() ? static_cast<std::int64_t>(zeroLengthCycles_) : loops - 1;
        fraction = 1.f;
    } else if (!IsInfinite() && to >= Span()) {
        cycle = loops - 1;
        fraction = 1.f;
    } else {
        double cycles = active / duration;
        double whole = std::floor(cycles);
        cycle = static_cast<std::int64_t>(whole);
        fraction = static_cast<float>(cycles - whole);
    }
}

void TweenState::MoveTo(double to, bool forward, bool muted) {
    if (killed) return;
    if (TargetLost()) {
        killed = true;
        return;
    }
    bool outerMuted = muted_;
    muted_ = muted;
    position_ = std::clamp(to, 0.0, Span());
    if (StartIfDue(position_, forward)) {
        std::int64_t cycle = 0;
        float fraction = 0.f;
        Locate(position_, forward, cycle, fraction);
        Render(cycle, EaseAt(cycle, fraction));
        if (!killed) Call(onUpdate);
        bool atEnd = forward && !IsInfinite() && position_ >= Span();
        if (!atEnd) {
            complete = false;
        } else if (!killed && !complete) {
            complete = true;
            Call(onComplete);
        }
    }
    muted_ = outerMuted;
}

void TweenState::Advance(double seconds) {
    if (IsInfinite() && duration <= 0.f && started && seconds > 0.0) ++zeroLengthCycles_;
    MoveTo(position_ + seconds, true, false);
    if (complete) killed = true;
}

void TweenState::Complete() {
    if (killed) return;
    if (TargetLost()) {
        killed = true;
        return;
    }
    if (!started) {
        started = true;
        if (!Begin()) return;
    }
    if (IsInfinite()) {
        // An endless tween has no completion: it ends its current cycle silently.
        muted_ = true;
        std::int64_t cycle = CurrentCycle();
        Render(cycle, EaseAt(cycle, 1.f));
        muted_ = false;
        complete = !killed;
    } else {
        bool wasComplete = complete;
        MoveTo(Span(), true, true);
        if (!killed && !wasComplete && complete) Call(onComplete);
    }
    killed = true;
}

void TweenState::Kill(bool completeFirst) {
    if (completeFirst) Complete();
    killed = true;
}

void TweenState::Rewind() {
    if (killed || !started) return;
    if (TargetLost()) {
        killed = true;
        return;
    }
    ResetPlayhead();
    muted_ = true;
    Render(0, EaseAt(0, 0.f));
    muted_ = false;
}

void TweenState::Release() {
    killed = true;
    target.Reset();
    onStart = nullptr;
    onUpdate = nullptr;
    onComplete = nullptr;
}

} // namespace engine
