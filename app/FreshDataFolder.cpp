/*
 * Makes a uniquely named temporary folder and deletes it again with its contents. Failures end up
 * in the error text, not in exceptions from the filesystem calls.
 */
#include "app/FreshDataFolder.h"

#include <cerrno>
#include <cstring>
#include <stdlib.h>
#include <system_error>

namespace app {

FreshDataFolder::FreshDataFolder() {
    std::error_code error;
    const auto temporary = std::filesystem::temp_directory_path(error);
    if (error) {
        error_ = "no temporary folder: " + error.message();
        return;
    }
    std::string pattern = (temporary / "quimbly-autoplay-XXXXXX").string();
    // mkdtemp writes the name it chose over the six X's, so `pattern` is the real path afterwards.
    if (!mkdtemp(pattern.data())) {
        error_ = "cannot make a folder under " + temporary.string() + ": " + std::strerror(errno);
        return;
    }
    path_ = pattern;
}

FreshDataFolder::~FreshDataFolder() {
    std::error_code ignored;
    // The path is empty when no folder was made, and then there is nothing to remove.
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

} // namespace app
