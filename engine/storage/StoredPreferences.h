#pragma once

#include <string>

namespace engine {

/// Typed key-value settings that outlive the process (options, progress flags), kept in
/// DataPaths::PersistentDataPath()/preferences.sqlite3. Every Set and Delete reaches the file,
/// atomically, before it returns. Safe to call from any thread.
///
/// Nothing here throws: a failure writes one engine-log error and the call answers its default.
/// A damaged database file is moved aside to preferences.sqlite3.corrupt-<n> and a fresh one is
/// started. When the file cannot be opened at all, the store stays unavailable (reads answer
/// defaults, writes are dropped) until Close() or DataPaths::Configure() lets it try again.
class StoredPreferences {
public:
    StoredPreferences() = delete;

    /// Reading a key stored with another type answers `defaultValue`; nothing is converted.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);

    /// True whatever type the key is stored with.
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    /// Writes are already durable; this folds the write-ahead log back into the main file.
    static void Save();

    /// Closes the database; the next access reopens it.
    static void Close();
};

} // namespace engine
