#include "game/core/GameScene.h"

#include "engine/assets/Resources.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/SceneManager.h"

#include <string>

namespace game {

void RegisterGameScene() {
    if (engine::SceneManager::IsRegistered(GameScene::kName)) return;
    engine::SceneManager::Register(
        std::string(GameScene::kName), GameScene::kBuildIndex, [](engine::Scene&) {
            auto result = engine::Resources::Instantiate(GameScene::kAsset);
            if (!result.Ok()) {
                engine::EngineLog::Error("The game scene could not be built from '" +
                                         std::string(GameScene::kAsset) + "'");
            }
        });
}

} // namespace game
