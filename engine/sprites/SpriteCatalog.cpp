#include "engine/sprites/SpriteCatalog.h"

#include "engine/assets/Resources.h"
#include "engine/log/EngineLog.h"

#include <string>

namespace engine {

std::optional<Vector2> SpriteCatalog::FindSize(std::string_view name) {
    auto catalog = Resources::TryLoad(kResourcePath);
    if (!catalog) return std::nullopt;
    auto sprites = catalog->find("sprites");
    if (sprites == catalog->end() || !sprites->is_object()) {
        EngineLog::Warning("The sprite catalog has no \"sprites\" record.");
        return std::nullopt;
    }
    auto entry = sprites->find(std::string(name));
    if (entry == sprites->end()) {
        EngineLog::Warning("Sprite '" + std::string(name) + "' is not in the sprite catalog.");
        return std::nullopt;
    }
    if (!entry->is_array() || entry->size() != 2 || !(*entry)[0].is_number() ||
        !(*entry)[1].is_number()) {
        EngineLog::Warning("The sprite catalog entry '" + std::string(name) +
                           "' is not a [width, height] pair.");
        return std::nullopt;
    }
    return Vector2{(*entry)[0].get<float>(), (*entry)[1].get<float>()};
}

} // namespace engine
