#pragma once

#include "engine/text/Version.h"
#include "framework/log/Logger.h"
#include "framework/singleton/AsyncSingleton.h"
#include "framework/vaultra/Vaultra.h"
#include "framework/vaultra/VaultraError.h"
#include "game/startup/GameConfig.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The player's own encrypted key-value store, with first-run and update detection.
///
/// `Initialize` opens the one store of the process: in the stored preferences under the
/// application identifier + "_playerData", or in the file "playerData" when
/// `GameConfig::DataType` says `PersistentData`. It saves on the framework's save event unless
/// `GameConfig::AutoSave` makes every write save. A store that cannot be read stays in use empty
/// and the start reports `FailedToInitialize` without the version check.
class PlayerDataManager : public framework::AsyncSingleton<PlayerDataManager> {
public:
    static constexpr const char* kLoggerName = "PlayerDataManager";

    using AsyncSingleton::Initialize;

    /// The store's typed read; without a store an Error line and `defaultValue`.
    template <class T> static T Get(const std::string& key, T defaultValue) {
        if (!Store()) {
            Log().Error("Vaultra is null, returning defaultValue for " + key);
            return defaultValue;
        }
        return Store()->Get<T>(key, std::move(defaultValue));
    }
    /// The store's typed write (saved at once only with `AutoSave`); without a store an Error.
    template <class T> static void Set(const std::string& key, const T& value) {
        if (!Store()) {
            Log().Error("Vaultra is null, couldn't save " + key);
            return;
        }
        Store()->Set(key, value);
    }
    static bool Has(const std::string& key);
    /// Removes the key without saving.
    static void Remove(const std::string& key);
    static void Save();
    /// Compares the stored "AppVersion" with the running one and sets the first-run and update
    /// flags of `GameUtilities::PlayerData`; writes nothing when either does not parse.
    static void CheckIfNewVersionIsInstalled();

    /// The open store; null before the first `Initialize`.
    static const std::shared_ptr<framework::Vaultra>& Store();

protected:
    void Initialize(SetResult setResult) override;

private:
    friend class framework::Singleton<PlayerDataManager>;
    PlayerDataManager() = default;

    /// Two to four dot-separated whole numbers of digits alone; none for anything else.
    static std::optional<engine::Version> ParseVersion(std::string_view text);
    static const framework::Logger& Log();
    std::shared_ptr<GameConfig> Config();
    void OnStoreError(framework::VaultraError error);

    SetResult InitEvent;
    std::shared_ptr<GameConfig> _config;
    bool hasError_ = false;
};

} // namespace game
