/*
 * Keeps one process-wide table from resource path to loader and uses it to turn a path string in
 * JSON into a bound settings asset. Registration fills the table, `Load` runs the loader it finds
 * there, and the codec calls `Load` for each path it reads.
 */
#include "services/remoteconfig/RemoteSettingsAssets.h"

#include <map>

namespace services {

namespace remote_settings_assets {

// A function-local static, so a registration that runs during another source file's static
// initialization finds the map already built.
std::map<std::string, RemoteSettingsAssets::Loader, std::less<>>& Loaders() {
    static std::map<std::string, RemoteSettingsAssets::Loader, std::less<>> loaders;
    return loaders;
}

} // namespace remote_settings_assets

void RemoteSettingsAssets::Add(std::string path, Loader loader) {
    remote_settings_assets::Loaders().emplace(std::move(path), std::move(loader));
}

std::optional<RemoteBoundAsset> RemoteSettingsAssets::Load(std::string_view path) {
    const auto& loaders = remote_settings_assets::Loaders();
    const auto found = loaders.find(path);
    if (found == loaders.end()) return std::nullopt;
    return found->second();
}

} // namespace services

namespace engine {

bool FieldCodec<services::RemoteBoundAsset>::Read(const nlohmann::json& json,
                                                  services::RemoteBoundAsset& out,
                                                  BindContext& context) {
    out = {};
    if (json.is_null()) return true;
    if (!json.is_string()) {
        context.Fail("expects the resource path of a settings asset");
        return false;
    }
    const auto path = json.get<std::string>();
    if (auto bound = services::RemoteSettingsAssets::Load(path)) {
        // A registered path whose asset is missing is reported, yet `out` still receives the
        // binding with its null `asset` and the read returns true.
        if (!bound->asset) context.Fail("lists the missing asset '" + path + "'");
        out = std::move(*bound);
    } else {
        context.Fail("lists '" + path + "', which is no settings asset remote configuration binds");
    }
    return true;
}

} // namespace engine
