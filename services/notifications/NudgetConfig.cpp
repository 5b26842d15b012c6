/*
 * Binds the module's switch and both ends of its delivery window to remote keys, with a
 * registration at namespace scope, so nothing here has to call it.
 */
#include "services/notifications/NudgetConfig.h"

#include "services/remoteconfig/RemoteSettingsAssets.h"

namespace services {

void NudgetConfig::DescribeRemoteSettings(RemoteSettingFields<NudgetConfig>& fields) {
    fields.Add("Enabled", &NudgetConfig::IsEnabled, {"notificationsEnabled", true})
        .Add("timeRangeStart", &NudgetConfig::timeRangeStart, {"notificationTimeRangeStart", true})
        .Add("timeRangeEnd", &NudgetConfig::timeRangeEnd, {"notificationTimeRangeEnd", true});
}

QUIMBLY_REGISTER_REMOTE_SETTINGS(NudgetConfig, &NudgetConfig::DescribeRemoteSettings);

} // namespace services
