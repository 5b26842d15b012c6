#pragma once

#include "engine/routine/Routine.h"
#include "engine/util/Event.h"
#include "framework/log/Logger.h"
#include "framework/singleton/AsyncSingletonBehaviour.h"
#include "game/startup/GameConfig.h"
#include "game/startup/StartupModule.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class SceneLoadOperation;
}

namespace game {

/// The start-up sequencer: starts the publisher's modules in their dependency order, loads the
/// game scene with its activation held, publishes one progress value for the loading bar, and
/// lets the game scene activate once every module step and every custom process has reported.
///
/// Each wait ends at the awaited module's first result, success or failure; a module that never
/// reports holds its own step and every step chained behind it, and there is no overall time
/// limit. It reports `Initialized` when it lets the game scene activate, never a failure.
class GameInitializeManager : public framework::AsyncSingletonBehaviour<GameInitializeManager> {
public:
    static constexpr int kModuleSteps = 14;
    /// Seconds of real time between two passes of the scene-loading routine.
    static constexpr double kPollSeconds = 0.1;
    /// Seconds of real time between the start and the chain.
    static constexpr double kStartDelaySeconds = 0.25;

    using AsyncSingletonBehaviour::Initialize;
    using FirstSessionCallback =
        std::function<void(bool isFirstOrUpdated, bool isUpdated, const std::string& previous)>;

    engine::Event<> InitializationStarted;
    /// Raised once, just before the game scene is allowed to activate.
    engine::Event<> InitializationFinished;
    /// Raised after the player-data result when custom processes are configured.
    engine::Event<> StartedWaitingForCustomProcesses;
    /// (scene progress + finished steps) / steps.
    engine::Event<float> InitializationProgressChanged;

    /// Set when the advertising id is one of the configured testers.
    static bool IsAdTestUser();
    /// Finished steps.
    static int InitializationProgress();
    /// The last progress read from the game-scene load (0..1).
    static float SceneLoadingProgress();
    int TotalSteps() const { return _totalSteps; }

    /// Counts one step when `processName` is still pending; nothing otherwise.
    void OnCustomProcessInitializationCompleted(const std::string& processName);
    /// The older form; the result and duration are ignored.
    void OnCustomProcessInitializationCompleted(const std::string& processName,
                                                framework::InitializationResult result,
                                                double duration);

    /// Calls back once the player-data store has its first result.
    static void WhenFirstSessionDecided(FirstSessionCallback callback);

    /// The modules the chain drives; the game's unless replaced before the chain starts.
    static void UseModules(StartupModules modules);

    /// Sets the first-run flag false, then the framework's quit handling.
    void MarkShuttingDown() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void Initialize(SetResult setResult) override;

private:
    static const StartupModules& Modules();
    const framework::Logger& Log() const;
    std::shared_ptr<GameConfig> Config();

    engine::Routine StartUp();
    engine::Routine LoadingSceneRoutine();
    void CountStep();
    /// `CountStep` as a module's report handler for `After`.
    static void CountOneStep(GameInitializeManager& self, framework::InitializationResult);
    void RaiseProgress();
    /// Runs `next` on this sequencer when `module` reports, unless the sequencer is gone.
    void After(const StartupModule& module,
               std::function<void(GameInitializeManager&, framework::InitializationResult)> next);
    void OnTelemetryReady();
    void OnPlayerDataReady(framework::InitializationResult result);
    void OnPrivacyPolicyReady();
    void OnConsentReady();
    void OnRemoteConfigReady();
    void OnForcedUpdateReady();
    void StartAds();
    void LogCustomProcessStatus();
    void CheckAdIdAndOpenDebugMenu();
    void LoadGame();

    std::shared_ptr<engine::SceneLoadOperation> _loadingSceneOperation;
    SetResult SetResult_;
    int _totalSteps = 0;
    std::shared_ptr<GameConfig> _config;
    std::vector<std::string> _customProcesses;
    bool finishing_ = false;
};

} // namespace game
