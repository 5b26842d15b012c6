#include "engine/storage/DataPaths.h"

#include "engine/log/EngineLog.h"
#include "engine/storage/StoredPreferences.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <pwd.h>
#include <string>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace engine {

namespace {

namespace fs = std::filesystem;

struct PathState {
    std::mutex mutex;
    std::optional<fs::path> data;
    std::optional<fs::path> assets;
    bool dataReady = false; ///< The data directory is known to exist.
    bool dataFailureReported = false;
};

PathState& Paths() {
    static PathState state;
    return state;
}

// Anchoring now keeps a later change of the current directory from moving the saved data.
fs::path Anchor(fs::path path) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    if (error) {
        return path;
    }
    return absolute;
}

std::optional<fs::path> FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return Anchor(value);
}

fs::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    // Launchers and services may start the game without HOME; the account database still knows.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr && *found->pw_dir != '\0') {
        return found->pw_dir;
    }
    return {};
}

fs::path DefaultDataDirectory() {
    if (auto fromEnvironment = FromEnvironment("QUIMBLY_DATA_DIR")) {
        return *fromEnvironment;
    }
    fs::path home = HomeDirectory();
    if (home.empty()) {
        fs::path fallback = Anchor("quimbly-data");
        EngineLog::Warning("No home directory is known; keeping game data in '" +
                           fallback.string() + "'.");
        return fallback;
    }
    return home / ".local" / "share" / "quimbly";
}

fs::path DefaultAssetsDirectory() {
    if (auto fromEnvironment = FromEnvironment("QUIMBLY_ASSETS")) {
        return *fromEnvironment;
    }
    return Anchor("assets");
}

} // namespace

void DataPaths::Configure(fs::path dataDirectory, fs::path assetsDirectory) {
    fs::path data =
        dataDirectory.empty() ? DefaultDataDirectory() : Anchor(std::move(dataDirectory));
    fs::path assets =
        assetsDirectory.empty() ? DefaultAssetsDirectory() : Anchor(std::move(assetsDirectory));
    {
        PathState& state = Paths();
        std::lock_guard lock(state.mutex);
        state.data = std::move(data);
        state.assets = std::move(assets);
        state.dataReady = false;
        state.dataFailureReported = false;
    }
    // Outside our lock: opening preferences takes the preferences lock and then asks us for the
    // path, so holding both here in the other order could deadlock against a worker.
    StoredPreferences::Close();
}

fs::path DataPaths::PersistentDataPath() {
    PathState& state = Paths();
    std::lock_guard lock(state.mutex);
    if (!state.data) {
        state.data = DefaultDataDirectory();
    }
    if (!state.dataReady) {
        std::error_code error;
        fs::create_directories(*state.data, error);
        if (!error && fs::is_directory(*state.data, error)) {
            state.dataReady = true;
        } else if (!state.dataFailureReported) {
            // Reported once per configured directory: callers ask for this path often.
            state.dataFailureReported = true;
            std::string reason = error ? error.message() : "a file of that name is in the way";
            EngineLog::Error("Cannot create the data directory '" + state.data->string() +
                             "': " + reason);
        }
    }
    return *state.data;
}

fs::path DataPaths::AssetsPath() {
    PathState& state = Paths();
    std::lock_guard lock(state.mutex);
    if (!state.assets) {
        state.assets = DefaultAssetsDirectory();
    }
    return *state.assets;
}

fs::path DataPaths::StreamingAssetsPath() {
    return AssetsPath() / "streaming";
}

} // namespace engine
