#include "engine/tween/TweenRunner.h"

#include "engine/Engine.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenState.h"

#include <algorithm>

namespace engine {

TweenRunner::TweenRunner() {
    Engine::Current().AddStageHook(FrameStage::Tweens, [this] { Update(); });
}

TweenRunner::~TweenRunner() {
    for (const auto& tween : tweens_) tween->Release();
}

TweenRunner& TweenRunner::Current() {
    return Engine::Current().GetSystem<TweenRunner>();
}

void TweenRunner::Add(std::shared_ptr<TweenState> tween) {
    tween->createdFrame = Time::FrameCount();
    tweens_.push_back(std::move(tween));
}

void TweenRunner::Update() {
    std::uint64_t frame = Time::FrameCount();
    double scaled = Time::Delta();
    double unscaled = Time::UnscaledDelta();
    // Callbacks may add tweens, which land at the end and wait for the next frame, and may kill
    // any tween, which only marks it: the list is not reordered while it is walked.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        TweenState* tween = tweens_[i].get();
        if (tween->killed || tween->nested || tween->paused || tween->createdFrame == frame)
            continue;
        tween->Advance(tween->ignoreTimeScale ? unscaled : scaled);
    }
    DropDead();
}

void TweenRunner::DropDead() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        auto& tween = tweens_[i];
        if (!tween->killed && !tween->nested) {
            if (kept != i) tweens_[kept] = std::move(tween);
            ++kept;
        } else if (!tween->nested) {
            // A nested tween belongs to its sequence now; a killed one lets go of what it
            // holds once the list is consistent again, since that may free engine objects.
            dead_.push_back(std::move(tween));
        }
    }
    tweens_.erase(tweens_.begin() + static_cast<std::ptrdiff_t>(kept), tweens_.end());
    for (const auto& tween : dead_) tween->Release();
    dead_.clear();
}

template <class Match> int TweenRunner::KillMatching(const Match& match, bool complete) {
    int killed = 0;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        TweenState* tween = tweens_[i].get();
        if (!tween->IsRunning() || !match(*tween)) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

template <class Match> bool TweenRunner::AnyMatching(const Match& match, bool onlyPlaying) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& tween) {
        return tween->IsRunning() && (!onlyPlaying || !tween->paused) && match(*tween);
    });
}

int TweenRunner::KillTarget(const Ref<Object>& target, bool complete) {
    if (!target.Get()) return 0;
    return KillMatching([&](const TweenState& tween) { return tween.target == target; }, complete);
}

int TweenRunner::KillId(const TweenId& id, bool complete) {
    if (!id.IsSet()) return 0;
    return KillMatching([&](const TweenState& tween) { return tween.id == id; }, complete);
}

int TweenRunner::KillAll(bool complete) {
    return KillMatching([](const TweenState&) { return true; }, complete);
}

bool TweenRunner::IsTweening(const Ref<Object>& target, bool onlyPlaying) const {
    if (!target.Get()) return false;
    return AnyMatching([&](const TweenState& tween) { return tween.target == target; },
                       onlyPlaying);
}

bool TweenRunner::IsTweeningId(const TweenId& id, bool onlyPlaying) const {
    if (!id.IsSet()) return false;
    return AnyMatching([&](const TweenState& tween) { return tween.id == id; }, onlyPlaying);
}

std::size_t TweenRunner::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(
        tweens_.begin(), tweens_.end(), [](const auto& tween) { return tween->IsRunning(); }));
}

} // namespace engine
