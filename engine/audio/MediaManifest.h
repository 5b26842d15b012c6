#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string_view>

namespace engine {

/// Reads a shipped manifest of sounds or videos: a JSON resource whose members are the media
/// it lists. A missing manifest writes a warning, a malformed one or one that is not a JSON
/// object an error; each answers null, so every medium it would list is missing. `what` names
/// the manifest in those lines ("audio clip manifest").
std::shared_ptr<const nlohmann::json> LoadMediaManifest(std::string_view path,
                                                        std::string_view what);

} // namespace engine
