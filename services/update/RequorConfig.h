#pragma once

#include "framework/module/ModuleConfig.h"

#include <memory>
#include <string>

namespace services {

template <class Owner> class RemoteSettingFields;

/// The forced-update module's settings, read from "Config/RequorConfig". `Enabled`,
/// `forceUpdate` and `minimumVersion` are bound to remote keys of the same names
/// ("requorEnabled" for `Enabled`).
struct RequorConfig : framework::ModuleConfig {
    bool IsEnabled = true;
    bool forceUpdate = false;
    /// The lowest version allowed to play; empty (not a version) asks for no update.
    std::string minimumVersion;
    /// Resource path of the update popup, an object with an `UpdateRequiredPopup` on its root.
    std::string requorPopupPrefab;
    std::string appStoreLink;
    /// The store page the store buttons open.
    std::string playStoreLink;
    /// Whether the back key skips a soft update.
    bool _androidSystemBackButtonEnabled = true;

    bool Enabled() const override { return IsEnabled; }
    void SetEnabled(bool enabled) override { IsEnabled = enabled; }
    bool InternetRequired() const override { return true; }

    /// The shared asset "Config/RequorConfig", or a default one when none is shipped.
    static std::shared_ptr<RequorConfig> Instance();

    /// The fields bound to remote keys, parsed plainly and used as defaults.
    static void DescribeRemoteFields(RemoteSettingFields<RequorConfig>& fields);

    static void DescribeFields(engine::FieldList<RequorConfig>& list) {
        ModuleConfig::DescribeFields(list);
        list.Add("Enabled", &RequorConfig::IsEnabled)
            .Add("forceUpdate", &RequorConfig::forceUpdate)
            .Add("minimumVersion", &RequorConfig::minimumVersion)
            .Add("requorPopupPrefab", &RequorConfig::requorPopupPrefab)
            .Add("appStoreLink", &RequorConfig::appStoreLink)
            .Add("playStoreLink", &RequorConfig::playStoreLink)
            .Add("_androidSystemBackButtonEnabled", &RequorConfig::_androidSystemBackButtonEnabled);
    }
};

} // namespace services
