#include "framework/vaultra/VaultraPreferences.h"

#include "engine/storage/StoredPreferences.h"
#include "framework/vaultra/Base64.h"

namespace framework {

VaultraResult<VaultraDictionary> VaultraPreferences::ReadText(std::string_view text) {
    const auto blob = Base64::Decode(text);
    if (!blob.Ok()) return VaultraResult<VaultraDictionary>::FailureOf(blob);
    return ReadBlob(blob.Value());
}

void VaultraPreferences::Open(const std::string& text) {
    if (text.empty()) {
        WriteLog("Vaultra : No save file found. Creating new one.");
        return;
    }
    Load(ReadText(text));
}

void VaultraPreferences::Save() {
    const auto blob = SealForSave();
    if (!blob) return;
    if (HasDamagedCopy()) KeepDamagedCopyAside();
    engine::StoredPreferences::SetString(Id(), Base64::Encode(*blob));
    engine::StoredPreferences::Save();
}

void VaultraPreferences::KeepDamagedCopyAside() {
    using engine::StoredPreferences;
    const auto damaged = StoredPreferences::GetString(Id());
    if (!damaged.empty()) {
        std::string key;
        for (int n = 1; key.empty() || StoredPreferences::HasKey(key); ++n)
            key = Id() + ".corrupt-" + std::to_string(n);
        StoredPreferences::SetString(key, damaged);
    }
    ForgetDamagedCopy();
}

} // namespace framework
