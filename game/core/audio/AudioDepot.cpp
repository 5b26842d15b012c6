#include "game/core/audio/AudioDepot.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"

#include <algorithm>
#include <system_error>

namespace game {

QUIMBLY_REGISTER_COMPONENT(AudioDepot);

void AudioDepot::LoadAllAudios(const std::filesystem::path& levelSoundFolder) {
    engine::EngineLog::Log("Load all audios");
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(levelSoundFolder, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file(error)) files.push_back(it->path());
    }
    // Directory order is the file system's; name order keeps the list stable across machines.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const std::string fileName = file.filename().string();
        if (file.extension() != ".mp3") continue; // ".mp3.meta" ends in ".meta"
        engine::EngineLog::Log("file: " + file.string());
        const std::string name = fileName.substr(0, fileName.find('.'));
        if (std::find(LevelAudioNames.begin(), LevelAudioNames.end(), name) ==
            LevelAudioNames.end())
            LevelAudioNames.push_back(name);
    }
}

} // namespace game
