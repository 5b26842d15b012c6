/*
 * Builds the start-up scene in code: one object carrying a slider and the loading-screen handler
 * that drives it.
 */
#include "game/startup/BootScene.h"

#include "engine/object/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "game/startup/LoadingScreenHandler.h"

#include <string>

namespace game {

void RegisterBootScene() {
    // The scene manager's own registry is the guard, so no separate flag is kept here.
    if (engine::SceneManager::IsRegistered(BootScene::kName)) return;
    engine::SceneManager::Register(std::string(BootScene::kName), BootScene::kBuildIndex,
                                   [](engine::Scene&) {
                                       auto object = engine::SceneObject::Create("Loading Screen");
                                       auto bar = object->AddComponent<engine::Slider>();
                                       auto handler = object->AddComponent<LoadingScreenHandler>();
                                       // The handler's bar is wired by hand, which is why the
                                       // slider is added first.
                                       handler->loadingBar = bar;
                                   });
}

} // namespace game
