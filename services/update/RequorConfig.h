// Stands in for the forced-update settings with the least their callers need for now.
#pragma once

#include "engine/assets/FieldCodec.h"

#include <memory>
#include <string>

namespace services {

/// The forced-update module's settings.
struct RequorConfig {
    /// The store page the version panel opens.
    std::string playStoreLink;
    bool forceUpdate = false;
    std::string minimumVersion = "1.0.50";

    /// The shared asset "Config/RequorConfig", or a default one when none is shipped.
    static std::shared_ptr<RequorConfig> Instance();

    static void DescribeFields(engine::FieldList<RequorConfig>& fields) {
        fields.Add("playStoreLink", &RequorConfig::playStoreLink)
            .Add("forceUpdate", &RequorConfig::forceUpdate)
            .Add("minimumVersion", &RequorConfig::minimumVersion);
    }
};

} // namespace services
