#pragma once

#include "framework/module/ModuleConfig.h"
#include "services/remoteconfig/RemoteBoundAsset.h"

#include <map>
#include <string>
#include <vector>

namespace services {

/// The remote-configuration module's settings, read from "Config/DorvishConfig". The module
/// needs the internet.
struct DorvishConfig : framework::ModuleConfig {
    bool IsEnabled = true;
    /// Kept in the asset; nothing at run time reads it.
    std::string defaultProvider = "FirebaseRemoteConfigService";
    /// Remote key to provider name: the only source of a field's provider. Kept in key order.
    std::map<std::string, std::string> settingProviderMap;
    /// The assets whose fields are bound (asset JSON: resource paths); `Dorvish::RegisterConfig`
    /// appends to it in memory.
    std::vector<RemoteBoundAsset> ConfigLists;

    bool Enabled() const override { return IsEnabled; }
    void SetEnabled(bool enabled) override { IsEnabled = enabled; }
    bool InternetRequired() const override { return true; }

    static void DescribeFields(engine::FieldList<DorvishConfig>& list) {
        ModuleConfig::DescribeFields(list);
        list.Add("Enabled", &DorvishConfig::IsEnabled)
            .Add("defaultProvider", &DorvishConfig::defaultProvider)
            .Add("settingProviderMap", &DorvishConfig::settingProviderMap)
            .Add("ConfigLists", &DorvishConfig::ConfigLists);
    }
};

} // namespace services
