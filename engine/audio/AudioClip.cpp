#include "engine/audio/AudioClip.h"

#include "engine/Engine.h"
#include "engine/audio/MediaManifest.h"
#include "engine/log/EngineLog.h"

#include <map>
#include <set>

namespace engine {

namespace {

/// The clips of the manifest, read once per engine, and the paths already warned about.
class AudioClipLibrary {
public:
    AudioClipLibrary() {
        auto manifest = LoadMediaManifest(AudioClip::kManifestPath, "audio clip manifest");
        if (!manifest) return;
        for (const auto& [path, length] : manifest->items()) {
            if (!length.is_number() || length.get<double>() <= 0) {
                EngineLog::Error("The audio clip manifest gives '" + path +
                                 "' no positive length in seconds; the clip is left out.");
                continue;
            }
            clips_.emplace(path, std::make_shared<const AudioClip>(path, length.get<double>()));
        }
    }

    std::shared_ptr<const AudioClip> Find(std::string_view path) {
        if (auto it = clips_.find(path); it != clips_.end()) return it->second;
        if (warned_.emplace(path).second)
            EngineLog::Warning("Audio clip '" + std::string(path) + "' was not found.");
        return nullptr;
    }

private:
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
    std::set<std::string, std::less<>> warned_;
};

} // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
    return Engine::Current().GetSystem<AudioClipLibrary>().Find(path);
}

bool FieldCodec<std::shared_ptr<const AudioClip>>::Read(const nlohmann::json& json,
                                                        std::shared_ptr<const AudioClip>& out,
                                                        BindContext& context) {
    if (json.is_null()) {
        out = nullptr;
        return true;
    }
    if (!json.is_string()) {
        context.Fail("expects a clip's resource path");
        return false;
    }
    out = AudioClip::Load(json.get<std::string>());
    return true;
}

} // namespace engine
