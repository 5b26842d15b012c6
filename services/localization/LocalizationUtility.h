#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace services {

/// Where the localization module's language files live, and the stored preferences that
/// remember what was copied.
class LocalizationUtility {
public:
    LocalizationUtility() = delete;

    static constexpr const char* kImportedHashFormat = "PlayerPrefsLangImported_{0}";
    static constexpr const char* kFirstLangInitializationKey = "PlayerPrefsFirstLangInitialization";

    /// The shipped, read-only languages folder: the streaming assets' "Languages".
    static std::filesystem::path LocalLanguagesFolder();
    /// The persistent data path's "Languages".
    static std::filesystem::path PersistentLanguagesFolder();
    static std::filesystem::path LocalLanguageFilePath(std::string_view code);
    static std::filesystem::path PersistentLanguageFilePath(std::string_view code);

    /// Creates `PersistentLanguagesFolder` when it does not exist.
    static void CheckRootDirectory();
    /// Deletes `PersistentLanguagesFolder` with its contents, only when the persistent data path
    /// is a non-empty absolute path (otherwise an error line and nothing is deleted).
    static void DeletePersistentLanguagesFolder();

    /// The marker stored for the language's copy; none when none or an empty one is stored.
    static std::optional<std::string> TryGetHash(std::string_view code);
    static void SetHash(std::string_view code, const std::string& marker);

    /// True once the first start has prepared the languages folder.
    static bool IsFirstLangInitialization();
    static void SetFirstLangInitialization();

    /// The locale code of a culture name ("fr-FR" gives "fr").
    static std::string LocaleCodeOfCulture(std::string_view cultureName);
    /// The device language's locale code.
    static std::string SystemLanguageCode();

private:
    static std::string HashKey(std::string_view code);
};

} // namespace services
