/*
 * Splits player data in two: the level and the application version go through PlayerDataManager
 * under text keys, while the first-session flag, the update flag and the previous version live in
 * one in-memory record. A callback registered with StaticState puts that record back to its
 * defaults. Reading the first-session flag needs a ready manager; TryGetFirstSession tests for
 * that first instead of letting the read throw.
 */
#include "game/startup/utilities/PlayerData.h"

#include "engine/application/Application.h"
#include "framework/core/StaticState.h"
#include "game/startup/PlayerDataManager.h"

namespace game::GameUtilities {

namespace PlayerDataState {

struct Flags {
    bool firstSession = false;
    bool isGameUpdated = false;
    std::string previousVersion;
};

Flags& Get() {
    // The record is allocated once and not deleted here, so the pointer held by the reset callback
    // stays valid. A reset assigns fresh defaults into the same object instead of replacing it.
    static auto* flags = [] {
        auto* made = new Flags();
        framework::StaticState::Register([made] { *made = Flags(); });
        return made;
    }();
    return *flags;
}

} // namespace PlayerDataState

std::uint64_t PlayerData::Level() {
    return PlayerDataManager::Get<std::uint64_t>("Level", 1);
}

void PlayerData::SetLevel(std::uint64_t value) {
    PlayerDataManager::Set("Level", value);
}

std::string PlayerData::AppVersion() {
    return PlayerDataManager::Get<std::string>("AppVersion", engine::Application::Version());
}

void PlayerData::SetAppVersion(const std::string& value) {
    PlayerDataManager::Set("AppVersion", value);
}

bool PlayerData::FirstSession() {
    if (!PlayerDataManager::Instance().IsReady()) {
        throw AccessViolationError(
            "Attempted to access PlayerData.FirstSession before initialization!");
    }
    return PlayerDataState::Get().firstSession;
}

void PlayerData::SetFirstSession(bool value) {
    PlayerDataState::Get().firstSession = value;
}

bool PlayerData::IsGameUpdated() {
    return PlayerDataState::Get().isGameUpdated;
}

void PlayerData::SetIsGameUpdated(bool value) {
    PlayerDataState::Get().isGameUpdated = value;
}

// The reference leads into the shared record, so a later SetPreviousVersion or a reset changes
// what the caller sees.
const std::string& PlayerData::PreviousVersion() {
    return PlayerDataState::Get().previousVersion;
}

void PlayerData::SetPreviousVersion(std::string value) {
    PlayerDataState::Get().previousVersion = std::move(value);
}

void PlayerData::SaveManually() {
    PlayerDataManager::Save();
}

bool PlayerData::TryGetFirstSession(bool& isFirstSession) {
    if (!PlayerDataManager::Instance().IsReady()) {
        isFirstSession = false;
        return false;
    }
    isFirstSession = FirstSession();
    return true;
}

} // namespace game::GameUtilities
