/*
 * Copies two remote values into the forced-update module's settings and starts that module, all as
 * part of this manager's own initialization.
 */
#include "game/services/update/ForceUpdateManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "game/services/remoteconfig/RemoteConfigManager.h"
#include "services/update/Requor.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(ForceUpdateManager);

void ForceUpdateManager::Initialize(const engine::Ref<game::GameManager>& gameManager) {
    CustomBehaviour::Initialize(gameManager);
    CheckForceUpdate();
}

void ForceUpdateManager::CheckForceUpdate() {
    const auto config = services::Requor::Config();
    if (!config) {
        // A build without the module's settings has no forced update to run.
        engine::EngineLog::Warning("ForceUpdateManager: no forced-update settings shipped");
        return;
    }
    // Both values are written before the module is initialized below, so that the settings already
    // hold them when it starts.
    config->forceUpdate = RemoteConfigManager::IsForceUpdate();
    config->minimumVersion = RemoteConfigManager::MinimumForceUpdateVersion();
    services::Requor::Instance().Initialize();
}

} // namespace game
