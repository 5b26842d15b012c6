/*
 * Holds the module's switches and its promotion set, and describes those fields for the stored
 * settings and for remote configuration.
 */
#pragma once

#include "framework/module/ModuleConfig.h"
#include "services/crosspromo/CrossPromoData.h"

namespace services {

template <class Owner> class RemoteSettingFields;

/// The cross-promotion module's settings, read from "Config/BriselConfig".
struct BriselConfig : framework::ModuleConfig {
    bool IsEnabled = true;
    bool UseLocalVideoWhileDownloading = true;
    // The type is qualified because the member's own name hides it inside this struct.
    services::CrossPromoData CrossPromoData;

    bool Enabled() const override { return IsEnabled; }
    void SetEnabled(bool enabled) override { IsEnabled = enabled; }
    bool InternetRequired() const override { return true; }

    static void DescribeRemoteFields(RemoteSettingFields<BriselConfig>& fields);

    static void DescribeFields(engine::FieldList<BriselConfig>& list) {
        // The base class adds its fields first, so inherited settings stay part of the
        // description.
        ModuleConfig::DescribeFields(list);
        list.Add("Enabled", &BriselConfig::IsEnabled)
            .Add("UseLocalVideoWhileDownloading", &BriselConfig::UseLocalVideoWhileDownloading)
            .Add("CrossPromoData", &BriselConfig::CrossPromoData);
    }
};

} // namespace services
