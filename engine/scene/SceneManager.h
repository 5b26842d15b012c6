#pragma once

#include "engine/object/Ref.h"
#include "engine/util/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;
class SceneObject;

enum class SceneLoadMode {
    Single,   ///< Unloads every loaded scene (but the survivors) first.
    Additive, ///< Adds the scene beside the loaded ones.
};

/// An asynchronous scene load. Progress climbs to 0.9 while loading and stays there until
/// activation is allowed; activation builds the scene and completes the operation (progress 1).
class SceneLoadOperation {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowActivation() const { return allowActivation_; }
    void SetAllowActivation(bool allow) { allowActivation_ = allow; }
    const std::string& SceneName() const { return sceneName_; }
    /// Raised once, after the scene was built and, in a single load, made active.
    Event<>& Completed() { return completed_; }

private:
    friend class SceneManager;
    std::string sceneName_;
    SceneLoadMode mode_ = SceneLoadMode::Single;
    float progress_ = 0.f;
    double startedAt_ = 0.0;
    bool allowActivation_ = true;
    bool done_ = false;
    Event<> completed_;
};

/// Registered scene builders, the loaded scenes and the active one.
///
/// A scene is made by a builder registered under a name and a build index; the builder runs
/// with the new scene active, so the objects it creates belong to it. Objects moved to the
/// survivor scene outlive single loads.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    static SceneManager& Current();

    /// Registers a builder; a duplicate name or index is refused with an error (answers false).
    static bool Register(std::string name, int buildIndex, Builder builder);
    static bool IsRegistered(std::string_view name);
    static void ClearRegistrations();

    /// Loads at once. Answers false with an error line for an unknown scene.
    bool LoadScene(std::string_view name, SceneLoadMode mode = SceneLoadMode::Single);
    bool LoadScene(int buildIndex, SceneLoadMode mode = SceneLoadMode::Single);
    /// Starts a load that completes in a later frame; null with an error for an unknown scene.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name,
                                                       SceneLoadMode mode = SceneLoadMode::Single);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex,
                                                       SceneLoadMode mode = SceneLoadMode::Single);
    /// Unloads an additively loaded scene by name; the last ordinary scene stays.
    bool UnloadScene(std::string_view name);

    Scene& ActiveScene();
    std::shared_ptr<Scene> ActiveSceneShared() const;
    bool SetActiveScene(const std::shared_ptr<Scene>& scene);
    std::shared_ptr<Scene> FindScene(std::string_view name) const;
    /// Loaded scenes in load order, then the survivor scene.
    std::vector<std::shared_ptr<Scene>> LoadedScenesShared() const;
    /// Raised with the previous and the new active scene.
    Event<const std::shared_ptr<Scene>&, const std::shared_ptr<Scene>&>& ActiveSceneChanged() {
        return activeSceneChanged_;
    }

    void MoveToSurvivorScene(const std::shared_ptr<SceneObject>& object);

    /// Seconds of real time an asynchronous load takes to reach 0.9; 0 by default.
    void SetSimulatedLoadSeconds(double seconds) { loadSeconds_ = seconds; }

    /// Advances the asynchronous loads (the engine calls it once a frame).
    void Update();
    /// Destroys every object of every scene, the survivors included (shutdown).
    void UnloadEverything();

private:
    void Build(const std::string& name, int buildIndex, const Builder& builder, SceneLoadMode mode);
    void DestroyScene(const std::shared_ptr<Scene>& scene);

    std::vector<std::shared_ptr<Scene>> scenes_;
    std::shared_ptr<Scene> survivors_;
    std::shared_ptr<Scene> active_;
    std::vector<std::shared_ptr<SceneLoadOperation>> operations_;
    Event<const std::shared_ptr<Scene>&, const std::shared_ptr<Scene>&> activeSceneChanged_;
    double loadSeconds_ = 0.0;
};

} // namespace engine
