#include "engine/files/Files.h"

#include "engine/storage/DataPaths.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxFileNameBytes = 255;

FileResult Failure(std::string_view action, const fs::path& path, const std::string& cause) {
    FileResult result;
    result.error = "Could not " + std::string(action) + " '" + path.string() + "': " + cause;
    return result;
}

FileResult ErrnoFailure(std::string_view action, const fs::path& path) {
    return Failure(action, path, std::strerror(errno));
}

/// Writes every byte through a descriptor, optionally flushing it to the disk before closing.
FileResult WriteFile(const fs::path& path, std::string_view bytes, bool flush) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return ErrnoFailure("write", path);
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) {
            auto failure = ErrnoFailure("write", path);
            ::close(fd);
            return failure;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (flush && ::fsync(fd) != 0) {
        auto failure = ErrnoFailure("flush", path);
        ::close(fd);
        return failure;
    }
    if (::close(fd) != 0) return ErrnoFailure("write", path);
    return {};
}

} // namespace

bool Files::IsSafeFileName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.size() > kMaxFileNameBytes)
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f;
    });
}

FilePathResult Files::Resolve(const fs::path& root, std::string_view relative) {
    FilePathResult result;
    fs::path path = root;
    std::size_t start = 0;
    while (true) {
        auto end = relative.find('/', start);
        auto part = relative.substr(start, end == std::string_view::npos ? end : end - start);
        if (!IsSafeFileName(part)) {
            result.error = "Refused the unsafe file path '" + std::string(relative) + "'";
            return result;
        }
        path /= std::string(part);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    result.path = std::move(path);
    return result;
}

FilePathResult Files::InPersistentData(std::string_view relative) {
    return Resolve(DataPaths::PersistentDataPath(), relative);
}

FilePathResult Files::InStreamingAssets(std::string_view relative) {
    return Resolve(DataPaths::StreamingAssetsPath(), relative);
}

FileReadResult Files::Read(const fs::path& path) {
    FileReadResult result;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        result.error = ErrnoFailure("read", path).error;
        return result;
    }
    char buffer[64 * 1024];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        result.bytes.append(buffer, count);
    // Reading a folder opens but fails at the first read.
    if (std::ferror(file)) {
        result.error = ErrnoFailure("read", path).error;
        result.bytes.clear();
    }
    std::fclose(file);
    return result;
}

FileResult Files::Write(const fs::path& path, std::string_view bytes) {
    return WriteFile(path, bytes, false);
}

fs::path Files::StagingPath(const fs::path& path) {
    auto staging = path;
    staging += ".tmp";
    return staging;
}

FileResult Files::StageReplacement(const fs::path& path, std::string_view bytes) {
    auto staging = StagingPath(path);
    auto result = WriteFile(staging, bytes, true);
    if (!result.Ok()) ::unlink(staging.c_str());
    return result;
}

FileResult Files::CommitReplacement(const fs::path& path) {
    auto staging = StagingPath(path);
    if (std::rename(staging.c_str(), path.c_str()) != 0) {
        auto failure = ErrnoFailure("replace", path);
        ::unlink(staging.c_str());
        return failure;
    }
    // Flushing the folder makes the rename itself survive a power loss; where that is not
    // possible the replace has still happened, so it is not an error.
    auto folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return {};
}

FileResult Files::ReplaceAtomically(const fs::path& path, std::string_view bytes) {
    auto staged = StageReplacement(path, bytes);
    return staged.Ok() ? CommitReplacement(path) : staged;
}

FileResult Files::Delete(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    return error ? Failure("delete", path, error.message()) : FileResult{};
}

bool Files::Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

DirectoryListing Files::List(const fs::path& directory) {
    DirectoryListing listing;
    std::error_code error;
    fs::directory_iterator it(directory, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error))
        listing.names.push_back(it->path().filename().string());
    if (error) {
        listing.error = Failure("list", directory, error.message()).error;
        listing.names.clear();
        return listing;
    }
    std::sort(listing.names.begin(), listing.names.end());
    return listing;
}

FileResult Files::CreateDirectory(const fs::path& directory) {
    std::error_code error;
    fs::create_directories(directory, error);
    return error ? Failure("create the folder", directory, error.message()) : FileResult{};
}

} // namespace engine
