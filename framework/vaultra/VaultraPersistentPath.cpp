#include "framework/vaultra/VaultraPersistentPath.h"

#include "engine/files/Files.h"

#include <filesystem>
#include <string_view>
#include <system_error>

namespace framework {

VaultraPersistentPath::VaultraPersistentPath(std::string id, VaultraErrorHandler onError,
                                             bool autoSave)
    : Vaultra(std::move(id), std::move(onError), autoSave),
      path_(VaultraUtils::GetPersistentPath(Id())) {}

void VaultraPersistentPath::Open() {
    const auto bytes = VaultraUtils::ReadFromDisk(path_);
    WriteLog("Vaultra> Path: " + path_);
    if (!bytes.Ok()) {
        Load(VaultraResult<VaultraDictionary>::FailureOf(bytes));
        return;
    }
    if (bytes.Value().empty()) return;
    Load(ReadBlob(bytes.Value()));
}

void VaultraPersistentPath::Save() {
    const auto blob = SealForSave();
    if (!blob) return;
    if (HasDamagedCopy() && !KeepDamagedCopyAside()) return;
    const auto written = engine::Files::ReplaceAtomically(
        path_, std::string_view(reinterpret_cast<const char*>(blob->data()), blob->size()));
    if (!written.Ok()) WriteError(written.error);
}

bool VaultraPersistentPath::KeepDamagedCopyAside() {
    if (engine::Files::Exists(path_)) {
        std::string backup;
        for (int n = 1; backup.empty() || engine::Files::Exists(backup); ++n)
            backup = path_ + ".corrupt-" + std::to_string(n);
        std::error_code error;
        std::filesystem::rename(path_, backup, error);
        if (error) {
            WriteError("could not keep the damaged " + path_ + " aside as " + backup + ": " +
                       error.message());
            return false;
        }
    }
    ForgetDamagedCopy();
    return true;
}

void VaultraPersistentPath::WriteError(const std::string& error) const {
    WriteLog("VaultraPersistentPath.Save() operation raised an error. " + error);
}

} // namespace framework
