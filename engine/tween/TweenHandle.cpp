#include "engine/tween/TweenHandle.h"

#include "engine/log/EngineLog.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <string>

namespace engine {

template <class Self> Self& TweenHandle<Self>::SetEase(EaseType ease) {
    if (state_) state_->ease = ease;
    return Chain();
}

template <class Self>
Self& TweenHandle<Self>::SetEase(EaseType ease, float amplitude, float period) {
    if (state_) {
        state_->ease = ease;
        state_->amplitude = amplitude;
        state_->period = period;
    }
    return Chain();
}

template <class Self> Self& TweenHandle<Self>::SetLoops(int count, LoopType type) {
    if (state_) {
        state_->loops = count == 0 ? 1 : (count < 0 ? -1 : count);
        state_->loopType = type;
    }
    return Chain();
}

template <class Self> Self& TweenHandle<Self>::SetDelay(float seconds) {
    if (state_) state_->delay = TweenState::ValidSeconds(seconds, "delay");
    return Chain();
}

template <class Self> Self& TweenHandle<Self>::SetRelative(bool relative) {
    if (state_) state_->relative = relative;
    return Chain();
}

template <class Self> Self& TweenHandle<Self>::SetIgnoreTimeScale(bool ignore) {
    if (state_) state_->ignoreTimeScale = ignore;
    return Chain();
}

template <class Self> Self& TweenHandle<Self>::SetId(TweenId id) {
    if (state_) state_->id = std::move(id);
    return Chain();
}

template <class Self> Self& TweenHandle<Self>::SetTarget(const Ref<Object>& target) {
    if (state_) state_->target = target;
    return Chain();
}

template <class Self> Self& TweenHandle<Self>::OnStart(std::function<void()> callback) {
    if (state_) state_->onStart = std::move(callback);
    return Chain();
}

template <class Self> Self& TweenHandle<Self>::OnUpdate(std::function<void()> callback) {
    if (state_) state_->onUpdate = std::move(callback);
    return Chain();
}

template <class Self> Self& TweenHandle<Self>::OnComplete(std::function<void()> callback) {
    if (state_) state_->onComplete = std::move(callback);
    return Chain();
}

template <class Self> TweenState* TweenHandle<Self>::Controllable(const char* operation) const {
    if (!state_ || state_->killed) return nullptr;
    if (state_->nested) {
        EngineLog::Warning(std::string("A tween inside a sequence is played by its sequence; ") +
                           operation + " on it does nothing.");
        return nullptr;
    }
    return state_.get();
}

template <class Self> void TweenHandle<Self>::Kill(bool complete) const {
    if (auto* state = Controllable("Kill")) state->Kill(complete);
}

template <class Self> void TweenHandle<Self>::Complete() const {
    if (auto* state = Controllable("Complete")) state->Complete();
}

template <class Self> void TweenHandle<Self>::Pause() const {
    if (auto* state = Controllable("Pause")) state->paused = true;
}

template <class Self> void TweenHandle<Self>::Play() const {
    if (auto* state = Controllable("Play")) state->paused = false;
}

template <class Self> bool TweenHandle<Self>::IsActive() const {
    return state_ && !state_->killed && !state_->complete;
}

template <class Self> bool TweenHandle<Self>::IsPlaying() const {
    return IsActive() && !state_->paused;
}

template <class Self> bool TweenHandle<Self>::IsComplete() const {
    return state_ && state_->complete;
}

template <class Self> float TweenHandle<Self>::Duration() const {
    return state_ ? state_->duration : 0.f;
}

template <class Self> float TweenHandle<Self>::Elapsed() const {
    return state_ ? static_cast<float>(state_->Position()) : 0.f;
}

template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

} // namespace engine
