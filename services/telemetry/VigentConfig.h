#pragma once

#include "framework/module/ModuleConfig.h"

namespace services {

/// Start-up telemetry's settings, read from "Config/VigentConfig".
struct VigentConfig : framework::ModuleConfig {
    bool IsEnabled = true;
    /// When set, the start-up record waits for an explicit `StopTrackingStartup` instead of the
    /// first change of the active scene.
    bool CustomStartupTracking = false;

    bool Enabled() const override { return IsEnabled; }
    void SetEnabled(bool enabled) override { IsEnabled = enabled; }
    bool InternetRequired() const override { return false; }

    static void DescribeFields(engine::FieldList<VigentConfig>& list) {
        ModuleConfig::DescribeFields(list);
        list.Add("Enabled", &VigentConfig::IsEnabled)
            .Add("CustomStartupTracking", &VigentConfig::CustomStartupTracking);
    }
};

} // namespace services
