/*
 * Registers a builder for the boot scene under its name and build index, and the builder
 * instantiates the scene's asset.
 */
#include "game/startup/StudioBootScene.h"

#include "engine/assets/Resources.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/SceneManager.h"

#include <string>

namespace game {

void RegisterStudioBootScene() {
    // The name check makes repeated calls do nothing.
    if (engine::SceneManager::IsRegistered(StudioBootScene::kName)) return;
    engine::SceneManager::Register(
        std::string(StudioBootScene::kName), StudioBootScene::kBuildIndex, [](engine::Scene&) {
            // A failed build is logged and goes no further, so the loader is not told of it here.
            if (!engine::Resources::Instantiate(StudioBootScene::kAsset).Ok()) {
                engine::EngineLog::Error("The studio boot scene could not be built from '" +
                                         std::string(StudioBootScene::kAsset) + "'");
            }
        });
}

} // namespace game
