#pragma once

#include "engine/assets/FieldCodec.h"

#include <string>

namespace services {

/// The Admost SDK's settings, read from "Config/AdmostConfig" when the Admost bridge starts.
struct AdmostConfig {
    /// Not read on Android.
    std::string IosAppId;
    std::string AndroidAppId;
    bool IsHuaweiApp = false;
    bool IsApiHttps = true;

    static void DescribeFields(engine::FieldList<AdmostConfig>& list) {
        list.Add("IosAppId", &AdmostConfig::IosAppId)
            .Add("AndroidAppId", &AdmostConfig::AndroidAppId)
            .Add("IsHuaweiApp", &AdmostConfig::IsHuaweiApp)
            .Add("IsApiHttps", &AdmostConfig::IsApiHttps);
    }
};

} // namespace services
