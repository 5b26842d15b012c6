#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/object/Component.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// Plays clips on a scene object: its own clip (looped or once) and any number of one-shots
/// over it. Every sound started is kept by the engine's `AudioRecorder`.
///
/// Sound runs on real time (on the simulated clock, the sum of the frames' unscaled deltas):
/// the time scale does not slow it, and `IsPlaying` is exact at any moment, not only at frame
/// boundaries. A muted source plays on silently. A source plays whenever it is enabled on an
/// object active in the hierarchy, even before its creation callback ran; disabling the source
/// or its object stops it.
///
/// Asset fields: "clip" (the clip's resource path), "loop", "mute", "volume" and
/// "playOnAwake".
class AudioSource final : public Component {
public:
    static void DescribeFields(FieldList<AudioSource>& fields);

    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    /// Replaces the clip; the source's own clip stops, one-shots sound on. Null clears it.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    bool Loop() const { return loop_; }
    /// Turning looping off while the clip plays lets the current pass finish.
    void SetLoop(bool loop);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    /// 0..1; default 1.
    float Volume() const;
    /// Clamped to 0..1.
    void SetVolume(float volume);
    /// Plays the clip each time the source is enabled (unless it already plays); default true.
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake);

    /// Starts the clip from its beginning; a paused source resumes instead. Without a clip
    /// nothing plays; a disabled source, or one on an inactive object, warns and plays nothing.
    void Play();
    /// Plays `clip` once over whatever the source plays, at the source's volume times
    /// `volumeScale` (clamped to 0..1). A null clip plays nothing.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.f);
    /// Silences the clip and every one-shot.
    void Stop();
    /// Holds the clip and the one-shots where they are, until `Play` or `UnPause`. Does
    /// nothing when nothing plays.
    void Pause();
    void UnPause();

    /// True while the clip or a one-shot sounds, muted or not; false while paused.
    bool IsPlaying() const;
    bool IsPaused() const { return pausedAt_.has_value(); }
    /// One-shots still sounding; held ones count while paused.
    int OneShotsSounding() const;
    /// Seconds into the current pass of the clip; 0 when it does not play.
    double Time() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// A sound in progress: it started, or would have started had it never been held, at
    /// `origin` on the source's clock.
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double origin = 0;
    };

    /// Real seconds, frozen at the moment of pausing while paused.
    double Clock() const;
    bool Sounds(const Voice& voice) const;
    /// Seconds into the clip's current pass, or nothing when it does not play.
    std::optional<double> ClipPosition() const;
    /// Forgets sounds that ended, so a later change of the loop flag cannot revive them.
    void DropEnded();
    bool CanPlay(const char* operation) const;
    void Record(AudioPlay::Kind kind, const AudioClip& clip, float volume) const;

    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    bool mute_ = false;
    float volume_ = 1.f;
    bool playOnAwake_ = true;

    std::optional<Voice> voice_;
    std::vector<Voice> oneShots_;
    std::optional<double> pausedAt_;
};

} // namespace engine
