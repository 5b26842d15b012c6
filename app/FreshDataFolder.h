#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

/// An empty data folder made under the system's temporary folder for one run, removed with
/// everything in it when this goes. Autoplay plays from a fresh install, so it must not meet the
/// progress an earlier run stored.
class FreshDataFolder {
public:
    /// Makes the folder; `Path()` is empty when that failed, and `Error()` says why.
    FreshDataFolder();
    ~FreshDataFolder();
    FreshDataFolder(const FreshDataFolder&) = delete;
    FreshDataFolder& operator=(const FreshDataFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    const std::optional<std::string>& Error() const { return error_; }

private:
    std::filesystem::path path_;
    std::optional<std::string> error_;
};

} // namespace app
