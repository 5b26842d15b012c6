/*
 * Loads a scene additively through a routine that polls the asynchronous operation, and unloads it
 * directly by build index. Load goes through the base class, then gives the routine a shared
 * pointer to the level; the routine reports progress, releases activation and at the end runs
 * Loaded. The two progress callbacks are shared by all instances and are emptied by a callback
 * registered with StaticState.
 */
#include "game/startup/utilities/SceneLevelBase.h"

#include "engine/routine/Waits.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/StaticState.h"
#include "framework/runtime/CoroutineManager.h"

namespace game::GameUtilities {

namespace SceneLevelBaseState {

struct Callbacks {
    std::function<void(float)> loading;
    std::function<void(float)> unloading;
};

Callbacks& Get() {
    static auto* callbacks = [] {
        auto* made = new Callbacks();
        framework::StaticState::Register([made] { *made = Callbacks(); });
        return made;
    }();
    return *callbacks;
}

} // namespace SceneLevelBaseState

std::function<void(float)>& SceneLevelBase::LevelLoadingProgress() {
    return SceneLevelBaseState::Get().loading;
}

std::function<void(float)>& SceneLevelBase::LevelUnloadingProgress() {
    return SceneLevelBaseState::Get().unloading;
}

void SceneLevelBase::Load(Callback onLoaded, const Callback& onLoading) {
    LevelBase::Load(std::move(onLoaded), onLoading);
    if (auto host = framework::CoroutineManager::Instance()) {
        // The shared pointer keeps the level alive until the routine ends; shared_from_this throws
        // std::bad_weak_ptr when no shared pointer owns the level.
        host->StartRoutine(Loading(shared_from_this()));
    }
}

engine::Routine SceneLevelBase::Loading(std::shared_ptr<SceneLevelBase> self) {
    auto& scenes = engine::SceneManager::Current();
    const auto operation =
        scenes.LoadSceneAsync(self->_sceneIndex, engine::SceneLoadMode::Additive);
    if (!operation) co_return;
    operation->SetAllowActivation(false);
    while (true) {
        if (operation->IsDone()) {
            // The scene is made active before Loaded runs, so that callback already sees it as the
            // active one.
            if (self->_setAsActiveScene) {
                if (auto scene = scenes.FindScene(operation->SceneName())) {
                    scenes.SetActiveScene(scene);
                }
            }
            if (self->Loaded) self->Loaded();
            co_return;
        }
        if (auto& progress = LevelLoadingProgress()) progress(operation->Progress());
        // With looks at 0.4, 0.9 and then done, progress is told 0.4 and 0.9, activation is
        // released at 0.9, and the third look runs Loaded without another progress report.
        if (operation->Progress() >= 0.9f) operation->SetAllowActivation(true);
        co_await engine::WaitRealtime(kPollSeconds);
    }
}

void SceneLevelBase::Unload(Callback unLoaded, const Callback& unLoading) {
    LevelBase::Unload(std::move(unLoaded), unLoading);
    // The engine unloads a scene at once: the unload is done at its first look.
    auto& scenes = engine::SceneManager::Current();
    for (const auto& scene : scenes.LoadedScenesShared()) {
        if (scene->BuildIndex() != _sceneIndex) continue;
        scenes.UnloadScene(scene->Name());
        // Stopping at the first match unloads one scene and avoids walking on over a list the
        // unload may have changed.
        break;
    }
    if (auto& progress = LevelUnloadingProgress()) progress(1.f);
    if (UnLoaded) UnLoaded();
}

} // namespace game::GameUtilities
