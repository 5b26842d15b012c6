#include "engine/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace engine {

TrackEntry::TrackEntry(int track, std::string animation, float duration, bool loop)
    : track_(track), animation_(std::move(animation)), duration_(std::max(0.f, duration)),
      loop_(loop) {}

void TrackEntry::SetTrackTime(float seconds) {
    trackTime_ = std::max(0.f, seconds);
}

float TrackEntry::AnimationTime() const {
    if (duration_ <= 0.f) return 0.f;
    return loop_ ? std::fmod(trackTime_, duration_) : std::min(trackTime_, duration_);
}

void TrackEntry::SetMixDuration(float seconds) {
    mixDuration_ = std::max(0.f, seconds);
    if (mixTime_ >= mixDuration_) mixingFrom_.reset();
}

int TrackEntry::CompletionsAt(float trackTime) const {
    // An empty animation ends the moment it first moves; counting it once per frame while
    // looping would flood the handlers.
    if (duration_ <= 0.f) return trackTime > 0.f ? 1 : 0;
    if (!loop_) return trackTime >= duration_ ? 1 : 0;
    return static_cast<int>(std::floor(trackTime / duration_));
}

int TrackEntry::Advance(float seconds) {
    if (seconds <= 0.f) return 0;
    int before = CompletionsAt(trackTime_);
    trackTime_ += seconds;
    mixTime_ += seconds;
    if (mixTime_ >= mixDuration_) mixingFrom_.reset();
    return std::max(0, CompletionsAt(trackTime_) - before);
}

} // namespace engine
