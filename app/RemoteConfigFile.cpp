/*
 * Loads the shipped defaults and lays a file's values over them in the shared RemoteValues store.
 */
#include "app/RemoteConfigFile.h"

#include "sdk/remote/RemoteValues.h"

namespace app {

std::optional<std::string> LoadRemoteValues(const std::string& file) {
    sdk::RemoteValues::LoadShippedDefaults();
    if (file.empty()) return std::nullopt;
    // Copied before the file is loaded into the same store, to merge with or to put back on
    // failure.
    nlohmann::json merged = sdk::RemoteValues::All();
    std::string error;
    if (!sdk::RemoteValues::LoadFile(file, &error)) {
        sdk::RemoteValues::Set(merged);
        return error;
    }
    // A nested object from the file replaces the default one whole.
    merged.update(sdk::RemoteValues::All());
    sdk::RemoteValues::Set(merged);
    return std::nullopt;
}

} // namespace app
