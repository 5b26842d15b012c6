#include "engine/audio/AudioSource.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

QUIMBLY_REGISTER_COMPONENT(AudioSource);

namespace {

/// Frames advance time in float steps: a sound whose length is reached within this many
/// seconds has ended.
constexpr double kClipEndTolerance = 1e-6;

} // namespace

void AudioSource::DescribeFields(FieldList<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::clip_)
        .Add("loop", &AudioSource::loop_)
        .Add("mute", &AudioSource::mute_)
        .Add("volume", &AudioSource::volume_)
        .Add("playOnAwake", &AudioSource::playOnAwake_);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (!CheckAlive("SetClip")) return;
    clip_ = std::move(clip);
    voice_.reset();
}

void AudioSource::SetLoop(bool loop) {
    if (!CheckAlive("SetLoop")) return;
    DropEnded();
    if (loop_ && !loop && voice_) {
        // Move the origin to the start of the current pass, so that pass is the last one.
        double length = voice_->clip->Length();
        double elapsed = Clock() - voice_->origin;
        voice_->origin += std::floor((elapsed + kClipEndTolerance) / length) * length;
    }
    loop_ = loop;
}

void AudioSource::SetMute(bool mute) {
    if (CheckAlive("SetMute")) mute_ = mute;
}

float AudioSource::Volume() const {
    return std::clamp(volume_, 0.f, 1.f);
}

void AudioSource::SetVolume(float volume) {
    if (CheckAlive("SetVolume")) volume_ = std::clamp(volume, 0.f, 1.f);
}

void AudioSource::SetPlayOnAwake(bool playOnAwake) {
    if (CheckAlive("SetPlayOnAwake")) playOnAwake_ = playOnAwake;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    if (IsPaused()) {
        bool resumes = ClipPosition().has_value();
        UnPause();
        if (resumes) return;
    }
    if (!clip_) return;
    voice_ = Voice{clip_, Clock()};
    Record(AudioPlay::Kind::Play, *clip_, Volume());
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!CanPlay("PlayOneShot") || !clip) return;
    DropEnded();
    Record(AudioPlay::Kind::OneShot, *clip, Volume() * std::clamp(volumeScale, 0.f, 1.f));
    oneShots_.push_back(Voice{std::move(clip), Clock()});
}

void AudioSource::Stop() {
    if (!CheckAlive("Stop")) return;
    voice_.reset();
    oneShots_.clear();
    pausedAt_.reset();
}

void AudioSource::Pause() {
    if (!CheckAlive("Pause") || IsPaused() || !IsPlaying()) return;
    DropEnded();
    pausedAt_ = Clock();
}

void AudioSource::UnPause() {
    if (!CheckAlive("UnPause") || !IsPaused()) return;
    double held = Time::RealtimeSinceStartupPrecise() - *pausedAt_;
    pausedAt_.reset();
    if (voice_) voice_->origin += held;
    for (auto& oneShot : oneShots_) oneShot.origin += held;
}

bool AudioSource::IsPlaying() const {
    return !IsPaused() && (ClipPosition().has_value() || OneShotsSounding() > 0);
}

int AudioSource::OneShotsSounding() const {
    return static_cast<int>(std::count_if(oneShots_.begin(), oneShots_.end(),
                                          [this](const Voice& v) { return Sounds(v); }));
}

double AudioSource::Time() const {
    return ClipPosition().value_or(0.0);
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && !IsPlaying()) Play();
}

void AudioSource::OnDisable() {
    voice_.reset();
    oneShots_.clear();
    pausedAt_.reset();
}

double AudioSource::Clock() const {
    return pausedAt_ ? *pausedAt_ : Time::RealtimeSinceStartupPrecise();
}

bool AudioSource::Sounds(const Voice& voice) const {
    return Clock() - voice.origin + kClipEndTolerance < voice.clip->Length();
}

std::optional<double> AudioSource::ClipPosition() const {
    if (!voice_) return std::nullopt;
    if (loop_) return std::fmod(Clock() - voice_->origin, voice_->clip->Length());
    if (!Sounds(*voice_)) return std::nullopt;
    return Clock() - voice_->origin;
}

void AudioSource::DropEnded() {
    if (voice_ && !ClipPosition()) voice_.reset();
    std::erase_if(oneShots_, [this](const Voice& v) { return !Sounds(v); });
}

bool AudioSource::CanPlay(const char* operation) const {
    if (!CheckAlive(operation)) return false;
    auto object = GetSceneObject();
    if (Enabled() && object && object->ActiveInHierarchy()) return true;
    EngineLog::Warning("Cannot play the disabled audio source on '" + DisplayName() + "'.");
    return false;
}

void AudioSource::Record(AudioPlay::Kind kind, const AudioClip& clip, float volume) const {
    AudioRecorder::Current().Record(AudioPlay{
        .kind = kind,
        .clip = clip.Path(),
        .sourceName = DisplayName(),
        .unscaledTime = Time::UnscaledElapsed(),
        .scaledTime = Time::ElapsedPrecise(),
        .volume = volume,
        .muted = mute_,
        .loop = kind == AudioPlay::Kind::Play && loop_,
        .source = std::static_pointer_cast<const AudioSource>(shared_from_this()),
    });
}

} // namespace engine
