#include "engine/audio/MediaManifest.h"

#include "engine/assets/Resources.h"
#include "engine/log/EngineLog.h"

#include <string>

namespace engine {

std::shared_ptr<const nlohmann::json> LoadMediaManifest(std::string_view path,
                                                        std::string_view what) {
    std::string name(what);
    if (!Resources::Exists(path)) {
        EngineLog::Warning("No " + name + " at '" + std::string(path) +
                           "': nothing it lists is available.");
        return nullptr;
    }
    auto manifest = Resources::Load(path);
    if (manifest && !manifest->is_object()) {
        EngineLog::Error("The " + name + " '" + std::string(path) + "' is not a JSON object.");
        return nullptr;
    }
    return manifest;
}

} // namespace engine
