#include "engine/Engine.h"

#include "engine/math/Random.h"
#include "engine/object/ObjectWorld.h"
#include "engine/routine/MainThreadQueue.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Scheduler.h"
#include "engine/routine/Task.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/StartupHooks.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/time/WallClock.h"
#include "engine/time/WallSeconds.h"

#include <algorithm>
#include <cassert>
#include <chrono>

namespace engine {

namespace {

Engine* g_currentEngine = nullptr;

} // namespace

Engine::Engine(EngineSettings settings) : settings_(std::move(settings)) {
    assert(g_currentEngine == nullptr && "one engine at a time");
    g_currentEngine = this;
    MainThreadQueue::BindMainThread();
    MainThreadQueue::Clear();
    time_.physicsStep = settings_.physicsStep;
    TimeState::current = &time_;
    Application::Reset(settings_.application);
    if (!settings_.dataDirectory.empty() || !settings_.assetsDirectory.empty()) {
        DataPaths::Configure(settings_.dataDirectory, settings_.assetsDirectory);
    }
    world_ = std::make_unique<ObjectWorld>();
    scheduler_ = std::make_unique<Scheduler>();
    scenes_ = std::make_unique<SceneManager>();
    realStart_ = WallSeconds();
    if (settings_.clock == ClockMode::Simulated) WallClock::Follow();
    Random::Restart();
    StoredPreferences::Tick(time_.unscaledElapsed);
}

Engine::~Engine() {
    RoutineRunner::StopAll();
    scheduler_->Clear();
    scenes_->UnloadEverything();
    world_->ProcessDestroys();
    scheduler_->Clear();
    stageHooks_.clear();
    while (!systems_.empty()) systems_.pop_back();
    DestroySuspendedTaskFrames();
    MainThreadQueue::Clear();
    scenes_.reset();
    scheduler_.reset();
    world_.reset();
    StoredPreferences::StopClock();
    TimeState::current = nullptr;
    if (settings_.clock == ClockMode::Simulated) WallClock::Release();
    g_currentEngine = nullptr;
}

Engine& Engine::Current() {
    assert(g_currentEngine != nullptr && "no engine is running");
    return *g_currentEngine;
}

bool Engine::Exists() {
    return g_currentEngine != nullptr;
}

void Engine::Boot(std::string_view firstScene) {
    StartupHooks::Run(StartupPhase::Earliest);
    StartupHooks::Run(StartupPhase::BeforeFirstScene);
    if (!firstScene.empty()) scenes_->LoadScene(firstScene);
    StartupHooks::Run(StartupPhase::AfterFirstScene);
}

void Engine::AddStageHook(FrameStage stage, std::function<void()> hook) {
    stageHooks_.emplace_back(stage, std::move(hook));
}

void Engine::RunStage(FrameStage stage) {
    for (std::size_t i = 0; i < stageHooks_.size(); ++i) {
        if (stageHooks_[i].first != stage) continue;
        auto hook = stageHooks_[i].second;
        ObjectWorld::Invoke(hook);
    }
}

void Engine::RunPhysicsStep() {
    time_.inPhysicsStep = true;
    world_->DispatchPhysicsStep();
    RunStage(FrameStage::PhysicsStep);
    RunStage(FrameStage::TriggerDispatch);
    time_.inPhysicsStep = false;
    scheduler_->RunAfterPhysicsStep();
}

void Engine::Step(float seconds) {
    if (hasQuit_) return;
    seconds = std::max(0.f, seconds);
    ++time_.frameCount;
    time_.unscaledDelta = seconds;
    time_.unscaledElapsed += seconds;
    time_.realtime = settings_.clock == ClockMode::Simulated ? time_.unscaledElapsed
                                                             : WallSeconds() - realStart_;
    if (settings_.clock == ClockMode::Simulated) WallClock::Advance(time_.unscaledElapsed);
    time_.delta = seconds * time_.scale;
    time_.elapsed += time_.delta;
    StoredPreferences::Tick(time_.unscaledElapsed);

    time_.physicsAccumulator += std::min(time_.delta, time_.maximumDelta);
    // A small tolerance keeps float noise from skipping a step that is due.
    while (time_.physicsAccumulator + 1e-7 >= time_.physicsStep) {
        time_.physicsAccumulator -= time_.physicsStep;
        RunPhysicsStep();
    }

    RunStage(FrameStage::Input);
    world_->DispatchFrame();
    scheduler_->RunRoutinePhase();
    RunStage(FrameStage::Tweens);
    RunStage(FrameStage::Skeletons);
    world_->DispatchAfterFrame();
    scheduler_->RunEndOfFrame();
    world_->ProcessDestroys();
    scenes_->Update();
    Application::EndFrame();
    if (Application::IsQuitRequested()) CarryOutQuit();
}

void Engine::RunFor(float seconds, float frameSeconds) {
    double target = time_.unscaledElapsed + seconds;
    while (time_.unscaledElapsed + 1e-9 < target && !hasQuit_) {
        Step(static_cast<float>(std::min<double>(frameSeconds, target - time_.unscaledElapsed)));
    }
}

bool Engine::RunUntil(const std::function<bool()>& predicate, float limitSeconds,
                      float frameSeconds) {
    double limit = time_.unscaledElapsed + limitSeconds;
    while (true) {
        if (predicate()) return true;
        if (time_.unscaledElapsed + 1e-9 >= limit || hasQuit_) return false;
        Step(frameSeconds);
    }
}

void Engine::SetApplicationPaused(bool paused) {
    world_->BroadcastApplicationPause(paused);
    // A paused app may be killed without another word.
    StoredPreferences::Save();
}

void Engine::SetApplicationFocused(bool focused) {
    world_->BroadcastApplicationFocus(focused);
}

void Engine::CarryOutQuit() {
    hasQuit_ = true;
    world_->BroadcastApplicationQuit();
    Application::Quitting().Raise();
    StoredPreferences::Save();
}

} // namespace engine
