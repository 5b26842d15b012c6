#pragma once

#include <string>

namespace engine {

/// Typed key-value settings that outlive the process (options, progress flags), kept in
/// DataPaths::PersistentDataPath()/preferences.sqlite3. Safe to call from any thread.
///
/// Reads see every Set and Delete at once. While the engine's clock runs, the changes gather in
/// memory and reach the file together, in one transaction, at most one second of unscaled time
/// after the first of them, or sooner on Save(), Close(), the application's pause and quit and
/// the engine's shutdown; a process killed meanwhile loses at most that last second. With no
/// clock running every change is its own transaction.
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

    /// Commits the changes not yet in the file; they survive the process being killed.
    static void Save();

    /// Commits, then closes the database; the next access reopens it.
    static void Close();

    /// The engine reports its unscaled clock at the start of each frame; a batch a second old
    /// commits. The first call starts batching.
    static void Tick(double unscaledSeconds);
    /// Commits, and ends batching until the next Tick(): the engine is shutting down.
    static void StopClock();
};

} // namespace engine
