#include "engine/scene/SceneManager.h"

#include "engine/log/EngineLog.h"
#include "engine/object/ObjectWorld.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <utility>

namespace engine {

namespace {

SceneManager* g_currentSceneManager = nullptr;

struct Registration {
    std::string name;
    int buildIndex;
    SceneManager::Builder builder;
};

std::vector<Registration>& Registrations() {
    static std::vector<Registration> registrations;
    return registrations;
}

/// A copy, so that a builder may register or load scenes while it runs.
std::optional<Registration> Lookup(std::string_view name) {
    for (const auto& registration : Registrations()) {
        if (registration.name == name) return registration;
    }
    return std::nullopt;
}

std::optional<Registration> Lookup(int buildIndex) {
    for (const auto& registration : Registrations()) {
        if (registration.buildIndex == buildIndex) return registration;
    }
    return std::nullopt;
}

} // namespace

SceneManager::SceneManager()
    : survivors_(std::make_shared<Scene>("KeptAcrossLoads", -1)),
      active_(std::make_shared<Scene>("Untitled", -1)) {
    assert(g_currentSceneManager == nullptr && "one engine at a time");
    g_currentSceneManager = this;
    scenes_.push_back(active_);
}

SceneManager::~SceneManager() {
    if (g_currentSceneManager == this) g_currentSceneManager = nullptr;
}

SceneManager& SceneManager::Current() {
    assert(g_currentSceneManager != nullptr && "no engine is running");
    return *g_currentSceneManager;
}

bool SceneManager::Register(std::string name, int buildIndex, Builder builder) {
    for (const auto& existing : Registrations()) {
        if (existing.name == name || (buildIndex >= 0 && existing.buildIndex == buildIndex)) {
            EngineLog::Error("Scene '" + name + "' (build index " + std::to_string(buildIndex) +
                             ") clashes with the registered scene '" + existing.name + "' (" +
                             std::to_string(existing.buildIndex) + ").");
            return false;
        }
    }
    Registrations().push_back({std::move(name), buildIndex, std::move(builder)});
    return true;
}

bool SceneManager::IsRegistered(std::string_view name) {
    return Lookup(name).has_value();
}

void SceneManager::ClearRegistrations() {
    Registrations().clear();
}

void SceneManager::DestroyScene(const std::shared_ptr<Scene>& scene) {
    // A root that an OnDestroy handler creates while the scene goes is destroyed with it.
    while (!scene->roots_.empty()) {
        const auto roots = std::exchange(scene->roots_, {});
        for (const auto& root : roots) ObjectWorld::Current().DestroyNow(root);
    }
    scene->loaded_ = false;
}

void SceneManager::Build(const std::string& name, int buildIndex, const Builder& builder,
                         SceneLoadMode mode) {
    auto previous = active_;
    if (mode == SceneLoadMode::Single) {
        auto old = scenes_;
        scenes_.clear();
        for (const auto& scene : old) DestroyScene(scene);
    }
    auto scene = std::make_shared<Scene>(name, buildIndex);
    scenes_.push_back(scene);
    SceneObject::HierarchyOrderChanged();
    // The builder runs with the new scene active so that what it creates belongs to it.
    auto restore = active_;
    active_ = scene;
    ObjectWorld::Invoke([&] { builder(*scene); });
    if (mode == SceneLoadMode::Single) {
        activeSceneChanged_.Raise(previous, scene);
    } else {
        active_ = restore && restore->IsLoaded() ? restore : scene;
    }
}

bool SceneManager::LoadScene(std::string_view name, SceneLoadMode mode) {
    auto registration = Lookup(name);
    if (!registration) {
        EngineLog::Error("Scene '" + std::string(name) + "' is not registered.");
        return false;
    }
    Build(registration->name, registration->buildIndex, registration->builder, mode);
    return true;
}

bool SceneManager::LoadScene(int buildIndex, SceneLoadMode mode) {
    auto registration = Lookup(buildIndex);
    if (!registration) {
        EngineLog::Error("No scene is registered with build index " + std::to_string(buildIndex) +
                         ".");
        return false;
    }
    Build(registration->name, registration->buildIndex, registration->builder, mode);
    return true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                                 SceneLoadMode mode) {
    if (!Lookup(name)) {
        EngineLog::Error("Scene '" + std::string(name) + "' is not registered.");
        return nullptr;
    }
    auto operation = std::make_shared<SceneLoadOperation>();
    operation->sceneName_ = std::string(name);
    operation->mode_ = mode;
    operation->startedAt_ = Time::RealtimeSinceStartupPrecise();
    operations_.push_back(operation);
    return operation;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex,
                                                                 SceneLoadMode mode) {
    auto registration = Lookup(buildIndex);
    if (!registration) {
        EngineLog::Error("No scene is registered with build index " + std::to_string(buildIndex) +
                         ".");
        return nullptr;
    }
    return LoadSceneAsync(registration->name, mode);
}

void SceneManager::Update() {
    // Operations complete in request order; one completing may start others, which wait.
    auto pending = operations_;
    for (const auto& operation : pending) {
        if (operation->done_) continue;
        double elapsed = Time::RealtimeSinceStartupPrecise() - operation->startedAt_;
        float loaded =
            loadSeconds_ <= 0.0 ? 1.f : static_cast<float>(std::min(1.0, elapsed / loadSeconds_));
        operation->progress_ = std::max(operation->progress_, 0.9f * loaded);
        if (loaded < 1.f || !operation->allowActivation_) break;
        if (auto registration = Lookup(operation->sceneName_)) {
            Build(registration->name, registration->buildIndex, registration->builder,
                  operation->mode_);
        }
        operation->progress_ = 1.f;
        operation->done_ = true;
        operations_.erase(std::remove(operations_.begin(), operations_.end(), operation),
                          operations_.end());
        operation->completed_.Raise();
    }
}

bool SceneManager::UnloadScene(std::string_view name) {
    auto scene = FindScene(name);
    if (!scene || scenes_.size() <= 1) {
        EngineLog::Error("Scene '" + std::string(name) + "' cannot be unloaded.");
        return false;
    }
    scenes_.erase(std::remove(scenes_.begin(), scenes_.end(), scene), scenes_.end());
    SceneObject::HierarchyOrderChanged();
    DestroyScene(scene);
    if (active_ == scene) SetActiveScene(scenes_.front());
    return true;
}

Scene& SceneManager::ActiveScene() {
    return *active_;
}

std::shared_ptr<Scene> SceneManager::ActiveSceneShared() const {
    return active_;
}

bool SceneManager::SetActiveScene(const std::shared_ptr<Scene>& scene) {
    if (!scene || !scene->IsLoaded() || scene == survivors_ ||
        std::find(scenes_.begin(), scenes_.end(), scene) == scenes_.end()) {
        EngineLog::Error("Only a loaded scene can be made active.");
        return false;
    }
    if (scene == active_) return true;
    auto previous = active_;
    active_ = scene;
    activeSceneChanged_.Raise(previous, scene);
    return true;
}

std::shared_ptr<Scene> SceneManager::FindScene(std::string_view name) const {
    for (const auto& scene : scenes_) {
        if (scene->Name() == name) return scene;
    }
    return nullptr;
}

std::vector<std::shared_ptr<Scene>> SceneManager::LoadedScenesShared() const {
    auto result = scenes_;
    result.push_back(survivors_);
    return result;
}

void SceneManager::MoveToSurvivorScene(const std::shared_ptr<SceneObject>& object) {
    auto current = object->GetScene();
    if (current == survivors_) return;
    if (current) {
        auto& roots = current->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
    }
    survivors_->roots_.push_back(object);
    object->AssignSceneToSubtree(survivors_);
    SceneObject::HierarchyOrderChanged();
}

void SceneManager::UnloadEverything() {
    operations_.clear();
    auto scenes = scenes_;
    scenes.push_back(survivors_);
    for (const auto& scene : scenes) DestroyScene(scene);
}

} // namespace engine
