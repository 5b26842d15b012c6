#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The answer of a file operation: empty `error` on success, else a readable text naming the
/// path and the cause.
struct FileResult {
    std::string error;

    bool Ok() const { return error.empty(); }
};

struct FileReadResult : FileResult {
    std::string bytes;
};

struct DirectoryListing : FileResult {
    /// Entry names (files and folders), sorted.
    std::vector<std::string> names;
};

struct FilePathResult : FileResult {
    std::filesystem::path path;
};

/// Reading and writing the files the game keeps under the persistent data path and reads from
/// the streaming-assets path (see DataPaths). Every failure is a result with an error text;
/// nothing throws. Safe to call from any thread, though two threads replacing the same file at
/// once share its staging file.
class Files {
public:
    Files() = delete;

    /// True for a plain file name: not empty, not "." or "..", without '/', '\\', NUL or
    /// control characters, at most 255 bytes. Names that come from data (remote values, store
    /// ids, downloaded lists) must pass it before they are joined to a folder.
    static bool IsSafeFileName(std::string_view name);
    /// `root` joined with a relative path whose '/'-separated parts are each a safe file name;
    /// an error result otherwise.
    static FilePathResult Resolve(const std::filesystem::path& root, std::string_view relative);
    static FilePathResult InPersistentData(std::string_view relative);
    static FilePathResult InStreamingAssets(std::string_view relative);

    static FileReadResult Read(const std::filesystem::path& path);
    /// Writes the bytes in place (truncating); a failure midway may leave a partial file.
    static FileResult Write(const std::filesystem::path& path, std::string_view bytes);
    /// Replaces the file as one step: the bytes go to the staging file, are flushed to disk and
    /// the staging file is renamed over the target. Readers see the old file or the new one,
    /// never a partial one; on failure the old file stays and the staging file is removed.
    static FileResult ReplaceAtomically(const std::filesystem::path& path, std::string_view bytes);
    /// The first half of `ReplaceAtomically`: writes and flushes the staging file only.
    static FileResult StageReplacement(const std::filesystem::path& path, std::string_view bytes);
    /// The second half: renames the staging file over the target.
    static FileResult CommitReplacement(const std::filesystem::path& path);
    /// The staging file of a target: the target's name followed by ".tmp", beside it. A staging
    /// file left by an interrupted replace is overwritten by the next one.
    static std::filesystem::path StagingPath(const std::filesystem::path& path);

    /// Deletes a file or an empty folder; a missing one is a success.
    static FileResult Delete(const std::filesystem::path& path);
    static bool Exists(const std::filesystem::path& path);
    static DirectoryListing List(const std::filesystem::path& directory);
    /// Creates the folder and its missing parents; an existing folder is a success.
    static FileResult CreateDirectory(const std::filesystem::path& directory);
};

} // namespace engine
