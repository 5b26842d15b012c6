#pragma once

#include "framework/vaultra/Vaultra.h"

#include <string>

namespace framework {

/// A store kept in the file "<persistent data path>/<id>.vaultra", the blob's bytes as they are.
/// Opened through `Vaultra::PersistentPath`.
class VaultraPersistentPath final : public Vaultra {
public:
    /// Replaces the file atomically (staging file, flush, rename), so a crash mid-save leaves the
    /// previous copy. A damaged file found at the open is first renamed to the first free name
    /// "<id>.vaultra.corrupt-<n>" (n from 1). A failed write logs
    /// "VaultraPersistentPath.Save() operation raised an error. {0}" and leaves the old file.
    void Save() override;

    const std::string& Path() const { return path_; }

private:
    friend class Vaultra;
    VaultraPersistentPath(std::string id, VaultraErrorHandler onError, bool autoSave);

    /// Opens from the file, logging "Vaultra> Path: {0}". A missing or empty file opens empty;
    /// one that cannot be read counts as damaged.
    void Open();
    /// False (after the write-error line) when the damaged file could not be moved.
    bool KeepDamagedCopyAside();
    void WriteError(const std::string& error) const;

    std::string path_;
};

} // namespace framework
