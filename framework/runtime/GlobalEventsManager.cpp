#include "framework/runtime/GlobalEventsManager.h"

#include "engine/application/Application.h"
#include "framework/log/Extensions.h"
#include "framework/runtime/PauseStateManager.h"

namespace framework {

namespace {

struct SharedEvents {
    GameEvent save;
    ConcurrentEvent<const std::optional<std::string>&> backButton;
};

SharedEvents& Events() {
    static auto* holder = new LazyValue<std::shared_ptr<SharedEvents>>();
    return *holder->Get([] { return std::make_shared<SharedEvents>(); });
}

} // namespace

GameEvent& GlobalEventsManager::Save() {
    return Events().save;
}

ConcurrentEvent<const std::optional<std::string>&>&
GlobalEventsManager::OnSystemBackButtonClickedOnAndroid() {
    return Events().backButton;
}

std::optional<std::string> GlobalEventsManager::ActiveUI() {
    auto manager = Instance();
    return manager ? manager->activeUI_ : std::nullopt;
}

void GlobalEventsManager::SetActiveUI(std::optional<std::string> name) {
    auto manager = Instance();
    if (!manager) return;
    manager->activeUI_ = std::move(name);
    Utilities::Extensions::Debug(manager->GetSceneObject(),
                                 manager->activeUI_ ? "Active UI is " + *manager->activeUI_
                                                    : std::string("There is no active UI."));
}

void GlobalEventsManager::RunStartupHook() {
    auto object = engine::SceneObject::Create(kObjectName);
    object->AddComponent<GlobalEventsManager>();
    engine::KeepAcrossSceneLoads(object);
}

void GlobalEventsManager::OnCreate() {
    pausedSubscription_ = PauseStateManager::Paused().Subscribe([](bool init, const bool&) {
        if (!init) Save().Raise();
    });
}

void GlobalEventsManager::MarkShuttingDown() {
    Save().Raise();
    SingletonBehaviour::MarkShuttingDown();
}

void GlobalEventsManager::OnDestroy() {
    PauseStateManager::Paused().Unsubscribe(pausedSubscription_);
    SingletonBehaviour::OnDestroy();
}

void GlobalEventsManager::OnFrame() {
    if (!engine::Application::BackKeyPressed()) return;
    Utilities::Extensions::Debug(GetSceneObject(),
                                 "Sending closing signal for " + activeUI_.value_or(""));
    // Every listener hears the name the key went down for, even after one of them clears it.
    const auto activeUI = activeUI_;
    if (!OnSystemBackButtonClickedOnAndroid().Empty())
        OnSystemBackButtonClickedOnAndroid().Raise(activeUI);
}

} // namespace framework
