/*
 * Opens one key-value store for the process and serves static reads and writes from it. Initialize
 * picks the backing storage from the configuration, lets the load report errors through a
 * callback, runs the version check when none came, and then hands the result to the caller. The
 * store pointer lives outside the instance, so the static accessors work without one and log an
 * error while the pointer is null.
 */
#include "game/startup/PlayerDataManager.h"

#include "engine/application/Application.h"
#include "framework/core/StaticState.h"
#include "framework/log/LogManager.h"
#include "framework/runtime/GlobalEventsManager.h"
#include "game/startup/utilities/PlayerData.h"

namespace game {

namespace PlayerDataManagerState {

// The holder is allocated once and not deleted, so the returned reference stays valid for the
// whole process. The registered reset empties the pointer inside it, after which Initialize can
// open a store again.
std::shared_ptr<framework::Vaultra>& Vaultra() {
    static auto* store = [] {
        auto* made = new std::shared_ptr<framework::Vaultra>();
        framework::StaticState::Register([made] { made->reset(); });
        return made;
    }();
    return *store;
}

} // namespace PlayerDataManagerState

const std::shared_ptr<framework::Vaultra>& PlayerDataManager::Store() {
    return PlayerDataManagerState::Vaultra();
}

const framework::Logger& PlayerDataManager::Log() {
    static const auto logger = framework::LogManager::GetLogger(kLoggerName);
    return *logger;
}

std::shared_ptr<GameConfig> PlayerDataManager::Config() {
    // A null result is not remembered: the next call tries the load again.
    if (!_config) _config = GameConfig::Load();
    return _config;
}

bool PlayerDataManager::Has(const std::string& key) {
    if (!Store()) {
        Log().Error("Vaultra is null, returning false for " + key);
        return false;
    }
    return Store()->Has(key);
}

void PlayerDataManager::Remove(const std::string& key) {
    if (!Store()) {
        Log().Error("Vaultra is null, returning false for " + key);
        return;
    }
    Store()->storedValues.entries.erase(key);
}

void PlayerDataManager::Save() {
    if (!Store()) {
        Log().Error("Vaultra is null, couldn't save vaultra");
        return;
    }
    Store()->Save();
}

void PlayerDataManager::Initialize(SetResult setResult) {
    InitEvent = std::move(setResult);
    // With a store already open, nothing is loaded or subscribed again and the caller gets its
    // answer at once.
    if (Store()) {
        if (InitEvent) InitEvent(framework::InitializationResult::Initialized);
        return;
    }
    // Cleared before the store is opened, because the error callback may set it while the store is
    // loading.
    hasError_ = false;
    const auto config = Config();
    const bool autoSave = config && config->AutoSave;
    // A missing configuration counts as no auto-save, so writes then wait for the framework's save
    // event.
    if (!autoSave) framework::GlobalEventsManager::Save().Subscribe([] { Save(); });
    auto onError = [this](framework::VaultraError error) { OnStoreError(error); };
    if (config && config->DataType == DataType::PersistentData) {
        PlayerDataManagerState::Vaultra() =
            framework::Vaultra::PersistentPath("playerData", onError, autoSave);
    } else {
        PlayerDataManagerState::Vaultra() = framework::Vaultra::Preferences(
            engine::Application::Identifier() + "_playerData", onError, autoSave);
    }
    // After a failed load the empty store would answer with defaults and make a returning player
    // look like a first session.
    if (!hasError_) CheckIfNewVersionIsInstalled();
    if (InitEvent) {
        InitEvent(hasError_ ? framework::InitializationResult::FailedToInitialize
                            : framework::InitializationResult::Initialized);
    }
}

void PlayerDataManager::OnStoreError(framework::VaultraError error) {
    hasError_ = true;
    Log().ErrorFormat("Error loading vaultra: {0}", {framework::EnumName(error)});
}

// The character filter runs before the engine's parser: "1.4.2" goes on to it, while "1.4-beta" or
// "+1.4" yields none. Empty text passes the filter and is left to the parser.
std::optional<engine::Version> PlayerDataManager::ParseVersion(std::string_view text) {
    // Blanks and signs, which the engine's parser allows around a part, are not accepted here.
    if (text.find_first_not_of("0123456789.") != std::string_view::npos) return std::nullopt;
    return engine::Version::Parse(text);
}

void PlayerDataManager::CheckIfNewVersionIsInstalled() {
    const std::string running = engine::Application::Version();
    // The running version is the default, so a first run compares equal and is not taken for an
    // update. With 1.2.0 stored and 1.3.0 running, updated is true; with 1.3.0 stored and 1.2.0
    // running it is false, yet 1.2.0 is stored.
    const auto stored = ParseVersion(Get<std::string>("AppVersion", running));
    const auto current = ParseVersion(running);
    if (!stored || !current) return;
    const bool updated = *current > *stored;
    Set("AppVersion", running);
    const bool firstSession = Get<bool>("FirstSession", true);
    GameUtilities::PlayerData::SetFirstSession(firstSession);
    // An ordinary later session leaves the update flag and previous version untouched. A first
    // session that is no update sets the flag to false and the previous version to empty text.
    if (firstSession || updated) {
        Set("FirstSession", false);
        GameUtilities::PlayerData::SetIsGameUpdated(updated);
        GameUtilities::PlayerData::SetPreviousVersion(updated ? stored->ToString()
                                                              : std::string());
    }
}

} // namespace game
