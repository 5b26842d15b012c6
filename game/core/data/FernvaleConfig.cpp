#include "game/core/data/FernvaleConfig.h"

#include "framework/core/TWUtility.h"
#include "services/remoteconfig/RemoteSettingsAssets.h"

namespace game {

void NotificationData::DescribeFields(engine::FieldList<game::NotificationData>& fields) {
    fields.Add("id", &NotificationData::id)
        .Add("emoji", &NotificationData::emoji)
        .Add("title", &NotificationData::title)
        .Add("body", &NotificationData::body);
}

std::shared_ptr<FernvaleConfig> FernvaleConfig::Load() {
    return framework::TWUtility::LoadConfig<FernvaleConfig>();
}

void FernvaleConfig::DescribeFields(engine::FieldList<FernvaleConfig>& fields) {
    fields.Add("notificationData", &FernvaleConfig::notificationData)
        .Add("desiredHour", &FernvaleConfig::desiredHour)
        .Add("autoNextLevel", &FernvaleConfig::autoNextLevel)
        .Add("lorClaimPanelDuration", &FernvaleConfig::lorClaimPanelDuration)
        .Add("rateUsLevelIndex", &FernvaleConfig::rateUsLevelIndex);
}

void FernvaleConfig::DescribeRemoteSettings(
    services::RemoteSettingFields<FernvaleConfig>& fields) {
    fields.Add("autoNextLevel", &FernvaleConfig::autoNextLevel, {"autoNextLevel"})
        .Add("lorClaimPanelDuration", &FernvaleConfig::lorClaimPanelDuration,
             {"LORClaimPanelDuration"})
        .Add("rateUsLevelIndex", &FernvaleConfig::rateUsLevelIndex, {"rateUsLevelIndex"});
}

QUIMBLY_REGISTER_REMOTE_SETTINGS(FernvaleConfig, &FernvaleConfig::DescribeRemoteSettings);

} // namespace game
