#pragma once

#include <filesystem>

namespace engine {

/// Where the game keeps what it writes and where it finds what it ships. Process-wide settings,
/// safe to read from any thread.
class DataPaths {
public:
    DataPaths() = delete;

    /// `dataDirectory` holds everything the game writes; `assetsDirectory` is the shipped,
    /// read-only assets folder. Relative paths are anchored to the current directory at this call;
    /// an empty path restores that folder's default. Closes the preferences database so the next
    /// access opens the one in the new data directory.
    static void Configure(std::filesystem::path dataDirectory,
                          std::filesystem::path assetsDirectory);

    /// The data directory, created on first use if missing. Unless configured: $QUIMBLY_DATA_DIR,
    /// else ~/.local/share/quimbly, read once on first use.
    static std::filesystem::path PersistentDataPath();

    /// The shipped assets folder. Unless configured: $QUIMBLY_ASSETS, else "assets" in the current
    /// directory, read once on first use.
    static std::filesystem::path AssetsPath();

    /// Read-only shipped data: AssetsPath()/"streaming".
    static std::filesystem::path StreamingAssetsPath();
};

} // namespace engine
