#pragma once

#include "engine/object/Ref.h"
#include "engine/util/Event.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioSource;

/// One sound started by an audio source.
struct AudioPlay {
    enum class Kind {
        Play,    ///< The source's own clip.
        OneShot, ///< A one-shot over whatever the source plays.
    };

    Kind kind = Kind::Play;
    /// The clip's resource path.
    std::string clip;
    /// The name of the source's scene object.
    std::string sourceName;
    /// Seconds since the engine started, unscaled and scaled.
    double unscaledTime = 0;
    double scaledTime = 0;
    /// The source's volume times a one-shot's volume scale, 0..1, as it stood at the start.
    float volume = 1;
    bool muted = false;
    /// Whether the source loops its clip (always false for a one-shot).
    bool loop = false;

    /// True when this sound came from `source`.
    bool IsFrom(const Ref<AudioSource>& source) const;

    /// The source; expires with it.
    std::weak_ptr<const AudioSource> source;
};

/// What the audio sources of one engine played, in order, for tests and the app's timeline.
/// Reach it through `Engine::GetSystem<AudioRecorder>()` or `Current()`.
class AudioRecorder {
public:
    static AudioRecorder& Current();

    /// Called by audio sources as each sound starts.
    void Record(AudioPlay play);

    const std::vector<AudioPlay>& Plays() const { return plays_; }
    /// The plays of one clip, in order.
    std::vector<AudioPlay> PlaysOf(std::string_view clip) const;
    void Clear() { plays_.clear(); }

    /// Raised after each play is recorded.
    Event<const AudioPlay&>& Played() { return played_; }

private:
    std::vector<AudioPlay> plays_;
    Event<const AudioPlay&> played_;
};

} // namespace engine
