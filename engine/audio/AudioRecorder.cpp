#include "engine/audio/AudioRecorder.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace engine {

bool AudioPlay::IsFrom(const Ref<AudioSource>& from) const {
    return from.Get() != nullptr && source.lock().get() == from.Get();
}

AudioRecorder& AudioRecorder::Current() {
    return Engine::Current().GetSystem<AudioRecorder>();
}

void AudioRecorder::Record(AudioPlay play) {
    plays_.push_back(play);
    // Handlers get the local copy: one of them may start another sound and grow the list.
    played_.Raise(play);
}

std::vector<AudioPlay> AudioRecorder::PlaysOf(std::string_view clip) const {
    std::vector<AudioPlay> result;
    for (const auto& play : plays_) {
        if (play.clip == clip) result.push_back(play);
    }
    return result;
}

} // namespace engine
