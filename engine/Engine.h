#pragma once

#include "engine/application/Application.h"
#include "engine/time/Time.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class ObjectWorld;
class SceneManager;
class Scheduler;

/// Points in a frame where the engine's systems (physics, input, tweens, skeletons) run.
enum class FrameStage { PhysicsStep, TriggerDispatch, Input, Tweens, Skeletons };

enum class ClockMode {
    Simulated, ///< Real time advances by the frames' deltas: tests and fast runs.
    Real,      ///< Real time is the wall clock: interactive runs.
};

struct EngineSettings {
    ClockMode clock = ClockMode::Simulated;
    /// Where stored preferences and files go, and the shipped assets folder. When either is
    /// set both are configured, an empty one taking its default; when neither is set the
    /// current paths stay.
    std::filesystem::path dataDirectory;
    std::filesystem::path assetsDirectory;
    ApplicationFacts application;
    /// Seconds per physics step.
    float physicsStep = 0.02f;
};

/// The headless engine: owns the objects, scenes, routines and the clock, and runs frames.
///
/// One frame, `Step(dt)`, runs in this order:
/// 1. the clock advances (scaled by the time scale, capped for the physics);
/// 2. each physics step due (every 0.02 s of scaled time): pending starts, the components'
///    physics-step callbacks, the physics step, trigger dispatch, then routines waiting for
///    the physics step;
/// 3. input;
/// 4. pending starts, then the components' per-frame callbacks;
/// 5. posted main-thread work, then due routines and delayed calls, then polled predicates;
/// 6. tweens, then skeletons;
/// 7. the components' after-frame callbacks;
/// 8. routines waiting for the end of the frame;
/// 9. deferred destroys;
/// 10. asynchronous scene loads; a requested quit.
/// One engine exists at a time; game code reaches it through static accessors.
class Engine {
public:
    static constexpr float kDefaultFrameSeconds = 1.f / 60.f;

    explicit Engine(EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    /// Runs the start-up hooks around loading the first scene (by name; none when empty).
    void Boot(std::string_view firstScene);

    void Step(float seconds);
    /// Steps frames of `frameSeconds` until `seconds` of unscaled time have passed.
    void RunFor(float seconds, float frameSeconds = kDefaultFrameSeconds);
    /// Steps until the predicate holds (checked after each frame and before the first);
    /// answers false when `limitSeconds` passed first.
    bool RunUntil(const std::function<bool()>& predicate, float limitSeconds,
                  float frameSeconds = kDefaultFrameSeconds);

    /// Hooks a system into a stage of every frame.
    void AddStageHook(FrameStage stage, std::function<void()> hook);

    void SetApplicationPaused(bool paused);
    void SetApplicationFocused(bool focused);
    /// True once a quit was carried out.
    bool HasQuit() const { return hasQuit_; }

    /// The engine's one instance of a system (physics world, tween runner...), made on first
    /// use and destroyed with the engine, after every scene was unloaded. Its constructor may
    /// add stage hooks.
    template <class T> T& GetSystem() {
        for (const auto& [type, system] : systems_) {
            if (type == typeid(T)) return *static_cast<T*>(system.get());
        }
        auto system = std::make_shared<T>();
        systems_.emplace_back(typeid(T), system);
        return *system;
    }
    template <class T> T* FindSystem() {
        for (const auto& [type, system] : systems_) {
            if (type == typeid(T)) return static_cast<T*>(system.get());
        }
        return nullptr;
    }

    ClockMode Clock() const { return settings_.clock; }
    ObjectWorld& World() { return *world_; }
    SceneManager& Scenes() { return *scenes_; }
    Scheduler& Routines() { return *scheduler_; }

private:
    void RunStage(FrameStage stage);
    void RunPhysicsStep();
    void CarryOutQuit();

    EngineSettings settings_;
    TimeState time_;
    std::unique_ptr<ObjectWorld> world_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<std::pair<FrameStage, std::function<void()>>> stageHooks_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> systems_;
    double realStart_ = 0.0;
    bool hasQuit_ = false;
};

} // namespace engine
