#pragma once

#include "framework/module/ModuleConfig.h"
#include "services/remoteconfig/RemoteSettingFields.h"

namespace services {

/// The notification module's settings, read from "Config/NudgetConfig". The delivery window and
/// the switch are bound to remote keys.
struct NudgetConfig : framework::ModuleConfig {
    bool IsEnabled = true;
    /// Delivery window in hours of the day; both ends are allowed.
    float timeRangeStart = 7.f;
    float timeRangeEnd = 22.f;
    bool _internetRequiredOnAndroid = false;
    /// Seconds the start waits for a permission request that was already pending when it began.
    float pendingPermissionTimeout = 30.f;

    bool Enabled() const override { return IsEnabled; }
    void SetEnabled(bool enabled) override { IsEnabled = enabled; }
    bool InternetRequired() const override { return _internetRequiredOnAndroid; }

    static void DescribeFields(engine::FieldList<NudgetConfig>& list) {
        ModuleConfig::DescribeFields(list);
        list.Add("Enabled", &NudgetConfig::IsEnabled)
            .Add("timeRangeStart", &NudgetConfig::timeRangeStart)
            .Add("timeRangeEnd", &NudgetConfig::timeRangeEnd)
            .Add("_internetRequiredOnAndroid", &NudgetConfig::_internetRequiredOnAndroid)
            .Add("pendingPermissionTimeout", &NudgetConfig::pendingPermissionTimeout);
    }
    /// The remote-bound fields.
    static void DescribeRemoteSettings(RemoteSettingFields<NudgetConfig>& fields);
};

} // namespace services
