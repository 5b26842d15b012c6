#pragma once

#include "engine/assets/AssetInstantiator.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Shipped JSON resources by path under the assets folder: "Config/LoggerConfig" is the file
/// "<assets>/Config/LoggerConfig.json". Parsed files are cached.
class Resources {
public:
    /// The parsed resource, or null (with an error line naming the path) when it is missing,
    /// malformed, or the path is not a plain relative path.
    static std::shared_ptr<const nlohmann::json> Load(std::string_view path);
    /// Like Load, without logging; for optional resources.
    static std::shared_ptr<const nlohmann::json> TryLoad(std::string_view path);
    /// Like TryLoad, but a file not in the cache is parsed without being kept there: for assets
    /// whose holder releases them.
    static std::shared_ptr<const nlohmann::json> TryRead(std::string_view path);
    static bool Exists(std::string_view path);
    /// Instantiates the resource as an object tree (see AssetInstantiator).
    static InstantiateResult Instantiate(std::string_view path, const Ref<Transform>& parent = {});
    static void ClearCache();

    /// True for relative paths without "..", "." or empty segments and without backslashes.
    static bool IsSafePath(std::string_view path);
};

} // namespace engine
