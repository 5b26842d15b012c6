#pragma once

#include "framework/vaultra/Vaultra.h"

#include <string>
#include <string_view>

namespace framework {

/// A store kept in the engine's stored preferences: the Base64 text (standard alphabet, padded)
/// of its blob under the store's id. Opened through `Vaultra::Preferences` or
/// `Vaultra::PreferencesAsync`.
class VaultraPreferences final : public Vaultra {
public:
    /// Replaces the text under the id and writes the stored preferences to disk at once. A damaged
    /// text found at the open is first copied to the first free key "<id>.corrupt-<n>" (n from 1).
    void Save() override;

    /// The dictionary a stored text holds; fails for text that is not canonical Base64 and as
    /// `ReadBlob` does. Safe on any thread.
    static VaultraResult<VaultraDictionary> ReadText(std::string_view text);

private:
    friend class Vaultra;
    using Vaultra::Vaultra;

    /// Opens from the stored text: none logs "Vaultra : No save file found. Creating new one.".
    void Open(const std::string& text);
    void KeepDamagedCopyAside();
};

} // namespace framework
