/*
 * Builds the paths of the shipped and the persistent language files, creates and deletes the
 * persistent folder, and keeps the import markers and the first-start flag in the stored
 * preferences. Both folders use the same file name for a code, so a copy mirrors its source. File
 * errors are logged and not returned, so callers go on after a failure.
 */
#include "services/localization/LocalizationUtility.h"

#include "engine/application/Application.h"
#include "engine/files/Files.h"
#include "engine/log/EngineLog.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/text/TextFormat.h"

#include <system_error>

namespace services {

std::filesystem::path LocalizationUtility::LocalLanguagesFolder() {
    return engine::DataPaths::StreamingAssetsPath() / "Languages";
}

std::filesystem::path LocalizationUtility::PersistentLanguagesFolder() {
    return engine::DataPaths::PersistentDataPath() / "Languages";
}

std::filesystem::path LocalizationUtility::LocalLanguageFilePath(std::string_view code) {
    return LocalLanguagesFolder() / (std::string(code) + ".txt");
}

std::filesystem::path LocalizationUtility::PersistentLanguageFilePath(std::string_view code) {
    return PersistentLanguagesFolder() / (std::string(code) + ".txt");
}

void LocalizationUtility::CheckRootDirectory() {
    const auto folder = PersistentLanguagesFolder();
    if (engine::Files::Exists(folder)) return;
    if (auto result = engine::Files::CreateDirectory(folder); !result.Ok())
        engine::EngineLog::Error(result.error);
}

void LocalizationUtility::DeletePersistentLanguagesFolder() {
    const auto dataPath = engine::DataPaths::PersistentDataPath();
    // With an empty data path the folder would be the relative path "Languages", and the recursive
    // delete would then act inside the current working directory.
    if (dataPath.empty() || !dataPath.is_absolute()) {
        engine::EngineLog::Error("Not deleting the languages folder: the persistent data path '" +
                                 dataPath.string() + "' is not an absolute path.");
        return;
    }
    std::error_code error;
    // With the error code argument, file system failures are reported through `error` instead of
    // being thrown. A folder that does not exist is no error, so a fresh installation passes
    // quietly.
    std::filesystem::remove_all(PersistentLanguagesFolder(), error);
    if (error)
        engine::EngineLog::Error("Could not delete " + PersistentLanguagesFolder().string() + ": " +
                                 error.message());
}

// Gives each language its own preference: "fr" becomes "PlayerPrefsLangImported_fr". Changing the
// format orphans the markers already stored.
std::string LocalizationUtility::HashKey(std::string_view code) {
    return engine::TextFormat::FormatInvariant(kImportedHashFormat, code);
}

std::optional<std::string> LocalizationUtility::TryGetHash(std::string_view code) {
    auto marker = engine::StoredPreferences::GetString(HashKey(code), "");
    if (marker.empty()) return std::nullopt;
    return marker;
}

void LocalizationUtility::SetHash(std::string_view code, const std::string& marker) {
    engine::StoredPreferences::SetString(HashKey(code), marker);
}

bool LocalizationUtility::IsFirstLangInitialization() {
    // Only the presence of the key counts; the stored number is not read.
    return engine::StoredPreferences::HasKey(kFirstLangInitializationKey);
}

void LocalizationUtility::SetFirstLangInitialization() {
    engine::StoredPreferences::SetInt(kFirstLangInitializationKey, 1);
}

std::string LocalizationUtility::LocaleCodeOfCulture(std::string_view cultureName) {
    // Cuts at the first "-" or "_", so "zh_Hans-CN" gives "zh". Without a separator the search
    // yields `npos` and the whole name is kept: "en" stays "en".
    return std::string(cultureName.substr(0, cultureName.find_first_of("-_")));
}

std::string LocalizationUtility::SystemLanguageCode() {
    return LocaleCodeOfCulture(engine::Application::UiCultureName());
}

} // namespace services
