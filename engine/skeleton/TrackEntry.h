#pragma once

#include "engine/util/Event.h"

#include <memory>
#include <string>

namespace engine {

/// One animation played on one track of a skeleton: the current entry of its track until
/// another replaces it or the track is cleared. Game code may keep it; once it stopped playing
/// its setters still work but nothing advances it.
class TrackEntry {
public:
    TrackEntry(int track, std::string animation, float duration, bool loop);

    int TrackIndex() const { return track_; }
    const std::string& AnimationName() const { return animation_; }
    /// The animation's duration in seconds.
    float Duration() const { return duration_; }

    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    /// Seconds since the entry started, on the skeleton's scaled clock; keeps growing past the
    /// end (a non-looping entry holds its last pose there).
    float TrackTime() const { return trackTime_; }
    /// Negative values are taken as 0. Moving back before an end lets that end complete again.
    void SetTrackTime(float seconds);
    /// Where in the animation the entry is: the track time wrapped by the duration when looping,
    /// else capped at the duration.
    float AnimationTime() const;
    /// True once the track time reached the duration (for looping entries too).
    bool IsComplete() const { return trackTime_ >= duration_; }

    /// Seconds of cross-fade from the entry it replaced; 0 cuts at once. Negative values are
    /// taken as 0.
    float MixDuration() const { return mixDuration_; }
    void SetMixDuration(float seconds);
    /// Seconds of the cross-fade that have passed.
    float MixTime() const { return mixTime_; }
    /// The entry this one is fading in from, until the mix duration has passed; else null.
    const std::shared_ptr<TrackEntry>& MixingFrom() const { return mixingFrom_; }

    /// Raised at each loop end of a looping entry, and once at the end of a non-looping one.
    Event<TrackEntry&>& Completed() { return completed_; }
    /// Raised once, when the entry stops being its track's current entry.
    Event<TrackEntry&>& Ended() { return ended_; }
    bool HasEnded() const { return hasEnded_; }

private:
    friend class Skeleton;

    /// Moves the entry forward; answers how many completions the move passed.
    int Advance(float seconds);
    /// Number of ends reached at a track time.
    int CompletionsAt(float trackTime) const;

    int track_;
    std::string animation_;
    float duration_;
    bool loop_;
    float trackTime_ = 0.f;
    float mixDuration_ = 0.f;
    float mixTime_ = 0.f;
    bool hasEnded_ = false;
    std::shared_ptr<TrackEntry> mixingFrom_;
    Event<TrackEntry&> completed_;
    Event<TrackEntry&> ended_;
};

} // namespace engine
