// The inventory's bound field: its module lives below remote configuration, so the list is kept
// here, beside the other assets remote configuration binds.
#include "framework/holdra/HoldraConfig.h"
#include "services/remoteconfig/RemoteSettingsAssets.h"

namespace services {

namespace holdra_config_remote_settings {

void Describe(RemoteSettingFields<framework::HoldraConfig>& fields) {
    fields.Add("initialInventory", &framework::HoldraConfig::initialInventory,
               {"initialInventory", false, RemoteSettingAttribute::Parser::JSON});
}

} // namespace holdra_config_remote_settings

QUIMBLY_REGISTER_REMOTE_SETTINGS(framework::HoldraConfig, &holdra_config_remote_settings::Describe);

} // namespace services
