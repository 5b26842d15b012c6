#pragma once

#include "engine/assets/FieldCodec.h"
#include "game/startup/DataType.h"
#include "services/remoteconfig/RemoteSettingFields.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

/// The start-up settings: the configuration asset "Config/GameConfig", read by the player-data
/// store and the start-up sequencer. Five fields are remote-bound (see `DescribeRemoteSettings`).
class GameConfig {
public:
    /// Offered frame rates; nothing reads them at run time.
    std::vector<int> _frameRates{30, 60, 90, 120};
    /// Frame rate set when the game scene is allowed to activate.
    int TargetFrameRate = 120;
    game::DataType DataType = game::DataType::Preferences;
    /// The store saves on every write instead of on the framework's save event.
    bool AutoSave = false;
    /// Nothing reads it at run time.
    bool DisableAutoLoadNextSceneOnDebug = false;
    /// Build index of the game scene. Remote key "gameSceneId".
    int sceneId = 1;
    /// Remote key "openDebugMenuOnTestDevices".
    bool OpenDebugMenuOnTestDevices = false;
    /// Advertising ids of tester devices. Remote key "gameTestDeviceIds" (JSON).
    std::vector<std::string> TestDeviceIds;
    /// Whether the ad module's step waits for its result. Remote key
    /// "IsKestrowInitializationEssential".
    bool IsKestrowInitializationEssential = true;
    /// Whether notifications start only while the device is online. Remote key
    /// "IsInternetRequiredForNudget".
    bool IsInternetRequiredForNudget = false;
    /// Names of the game's own start-up processes the sequencer waits for.
    std::vector<std::string> CustomProcesses;

    /// The shared asset; null when it is not shipped.
    static std::shared_ptr<GameConfig> Load();

    static void DescribeFields(engine::FieldList<GameConfig>& fields);
    static void DescribeRemoteSettings(services::RemoteSettingFields<GameConfig>& fields);
};

} // namespace game
