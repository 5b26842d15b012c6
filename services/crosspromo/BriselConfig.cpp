/*
 * Maps three settings to the keys remote configuration uses for them.
 */
#include "services/crosspromo/BriselConfig.h"

#include "services/remoteconfig/RemoteSettingsAssets.h"

namespace services {

void BriselConfig::DescribeRemoteFields(RemoteSettingFields<BriselConfig>& fields) {
    using Parser = RemoteSettingAttribute::Parser;
    // Each first name matches the one DescribeFields gives the same member. The promotion set is a
    // nested object, so it goes through the JSON parser.
    fields.Add("Enabled", &BriselConfig::IsEnabled, {"crossPromoEnabled", false})
        .Add("UseLocalVideoWhileDownloading", &BriselConfig::UseLocalVideoWhileDownloading,
             {"crossPromoUseLocalVideoWhileDownloading", false})
        .Add("CrossPromoData", &BriselConfig::CrossPromoData,
             {"crossPromoData", false, Parser::JSON});
}

QUIMBLY_REGISTER_REMOTE_SETTINGS(BriselConfig, &BriselConfig::DescribeRemoteFields);

} // namespace services
