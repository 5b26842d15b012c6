/*
 * Serves texts from a map filled from one language file in persistent storage. Loading compares
 * the config's marker for the language with the stored hash, copies the shipped file over when
 * needed, and then parses the persistent copy. Lookups know only the loaded language; a missing
 * key gives the caller's fallback.
 */
#include "services/localization/DefaultLocalizeService.h"

#include "engine/files/Files.h"
#include "engine/log/EngineLog.h"
#include "framework/log/Extensions.h"
#include "services/localization/LanguageConfig.h"
#include "services/localization/LanguageFile.h"
#include "services/localization/Lingwa.h"
#include "services/localization/LocalizationUtility.h"

namespace services {

std::optional<std::string> DefaultLocalizeService::TryGet(const std::string& key) const {
    auto found = translations.find(key);
    if (found == translations.end()) return std::nullopt;
    return found->second;
}

std::string DefaultLocalizeService::Get(const std::string& key, const std::string& fallback) const {
    return TryGet(key).value_or(fallback);
}

void DefaultLocalizeService::InvokeLanguageChangeWhenReady() {
    Lingwa::InvokeLanguageChange();
}

void DefaultLocalizeService::LoadData(const std::string& code) {
    std::optional<std::string> marker;
    if (auto config = Lingwa::Config()) {
        if (auto found = config->Md5Hashes.find(code); found != config->Md5Hashes.end())
            marker = found->second;
    }
    const auto path = LocalizationUtility::PersistentLanguageFilePath(code);
    const auto stored = LocalizationUtility::TryGetHash(code);
    // Imports when no hash is stored, when it differs from the marker, or when the file is gone. A
    // language without a marker in the config never matches, so it is imported at each load.
    if (!stored || stored != marker || !engine::Files::Exists(path)) ImportLanguage(code, marker);
    LocalizationUtility::CheckRootDirectory();

    // Cleared before reading, so a failed read leaves no texts of the previous language behind.
    translations.clear();
    auto file = engine::Files::Read(path);
    if (file.Ok()) {
        translations = LanguageFile::Parse(file.bytes, [this](std::string_view line) {
            framework::Utilities::Extensions::Warn(this, "Empty translation: " + std::string(line));
        });
    } else {
        engine::EngineLog::Error(file.error);
    }
    // Reached after a failed read too; otherwise the helper would stay busy and ignore later
    // language changes.
    FinishLoading();
}

void DefaultLocalizeService::ImportLanguage(const std::string& code,
                                            const std::optional<std::string>& marker) {
    LocalizationUtility::CheckRootDirectory();
    auto shipped = engine::Files::Read(LocalizationUtility::LocalLanguageFilePath(code));
    if (!shipped.Ok()) {
        // A failed copy is only logged, and `LoadData` goes on with whatever persistent file
        // exists.
        engine::EngineLog::Log(shipped.error);
    } else if (auto written = engine::Files::ReplaceAtomically(
                   LocalizationUtility::PersistentLanguageFilePath(code), shipped.bytes);
               !written.Ok()) {
        engine::EngineLog::Log(written.error);
    }
    LocalizationUtility::SetHash(code, marker.value_or(""));
}

} // namespace services
