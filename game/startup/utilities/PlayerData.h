#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace game::GameUtilities {

/// Raised when a value is read before it exists.
class AccessViolationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The player-data store's own keys and the first-run and update flags of this process.
class PlayerData {
public:
    PlayerData() = delete;

    /// "Level", default 1.
    static std::uint64_t Level();
    static void SetLevel(std::uint64_t value);
    /// "AppVersion", default the running application version.
    static std::string AppVersion();
    static void SetAppVersion(const std::string& value);

    /// Whether this is the first run after installation. Throws `AccessViolationError` before
    /// the store has reported its first result.
    static bool FirstSession();
    /// Changes the in-memory flag only.
    static void SetFirstSession(bool value);
    static bool IsGameUpdated();
    static void SetIsGameUpdated(bool value);
    /// The version before the update; empty when not updated.
    static const std::string& PreviousVersion();
    static void SetPreviousVersion(std::string value);

    static void SaveManually();
    /// `FirstSession` once the store has reported; false (and `isFirstSession` false) before.
    static bool TryGetFirstSession(bool& isFirstSession);
};

} // namespace game::GameUtilities
