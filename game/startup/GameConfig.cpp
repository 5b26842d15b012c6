/*
 * Binds the start-up settings to two sources: `DescribeFields` names them for the configuration
 * asset, and `DescribeRemoteSettings` names the subset that remote configuration may override. The
 * registration at the end hands the second table to the remote-settings service.
 */
#include "game/startup/GameConfig.h"

#include "framework/core/TWUtility.h"
#include "services/remoteconfig/RemoteSettingsAssets.h"

namespace game {

// Callers must handle a null result; `GameInitializeManager::Config` puts a default-constructed
// object in its place.
std::shared_ptr<GameConfig> GameConfig::Load() {
    return framework::TWUtility::LoadConfig<GameConfig>();
}

// The strings are the names used in the asset, so renaming a member must leave its string alone or
// stored values no longer match.
void GameConfig::DescribeFields(engine::FieldList<GameConfig>& fields) {
    fields.Add("_frameRates", &GameConfig::_frameRates)
        .Add("TargetFrameRate", &GameConfig::TargetFrameRate)
        .Add("DataType", &GameConfig::DataType)
        .Add("AutoSave", &GameConfig::AutoSave)
        .Add("DisableAutoLoadNextSceneOnDebug", &GameConfig::DisableAutoLoadNextSceneOnDebug)
        .Add("sceneId", &GameConfig::sceneId)
        .Add("OpenDebugMenuOnTestDevices", &GameConfig::OpenDebugMenuOnTestDevices)
        .Add("TestDeviceIds", &GameConfig::TestDeviceIds)
        .Add("IsKestrowInitializationEssential", &GameConfig::IsKestrowInitializationEssential)
        .Add("IsInternetRequiredForNudget", &GameConfig::IsInternetRequiredForNudget)
        .Add("CustomProcesses", &GameConfig::CustomProcesses);
}

void GameConfig::DescribeRemoteSettings(services::RemoteSettingFields<GameConfig>& fields) {
    using Parser = services::RemoteSettingAttribute::Parser;
    // The remote key can differ from the field name: `sceneId` is looked up as "gameSceneId".
    // `TestDeviceIds` is a list, so it names the JSON parser explicitly.
    fields.Add("sceneId", &GameConfig::sceneId, {"gameSceneId"})
        .Add("OpenDebugMenuOnTestDevices", &GameConfig::OpenDebugMenuOnTestDevices,
             {"openDebugMenuOnTestDevices"})
        .Add("TestDeviceIds", &GameConfig::TestDeviceIds,
             {.Name = "gameTestDeviceIds", .ParserType = Parser::JSON})
        .Add("IsKestrowInitializationEssential", &GameConfig::IsKestrowInitializationEssential,
             {"IsKestrowInitializationEssential"})
        .Add("IsInternetRequiredForNudget", &GameConfig::IsInternetRequiredForNudget,
             {"IsInternetRequiredForNudget"});
}

QUIMBLY_REGISTER_REMOTE_SETTINGS(GameConfig, &GameConfig::DescribeRemoteSettings);

} // namespace game
