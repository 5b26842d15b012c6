/*
 * Drives start-up as a chain of callbacks beside one polling routine. `Initialize` fixes the step
 * total and starts telemetry, whose report starts both the scene load and the player-data store;
 * the player-data report then fans out into parallel branches, the longest running through
 * privacy, consent, remote configuration and forced update to the ads. Reports reach this object
 * through `After` and advance a shared counter. `LoadingSceneRoutine` watches that counter and the
 * load progress, and calls `LoadGame` when both suffice. The counters are process-wide, so static
 * getters can read them without an instance.
 */
#include "game/startup/GameInitializeManager.h"

#include "engine/application/Application.h"
#include "engine/extras/console/ConsoleOption.h"
#include "engine/extras/console/DebugConsole.h"
#include "engine/object/SceneObject.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "framework/adid/AdIdUtility.h"
#include "framework/core/StaticState.h"
#include "framework/log/LogManager.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "game/services/testers/TesterAccess.h"
#include "game/startup/PlayerDataManager.h"
#include "game/startup/utilities/PlayerData.h"
#include "game/startup/utilities/VersionTextManager.h"
#include "services/telemetry/Vigent.h"

#include <algorithm>

namespace game {

using framework::InitializationResult;

namespace GameInitializeManagerState {

// Progress and module set shared by the static accessors; a reset puts every member back to these
// defaults.
struct Statics {
    bool isAdTestUser = false;
    int initializationProgress = 0;
    float sceneLoadingProgress = 0.f;
    std::unique_ptr<StartupModules> modules;
};

Statics& Get() {
    static auto* statics = [] {
        auto* made = new Statics();
        // The reset assigns into the same object instead of replacing it, so references handed out
        // by `Get` stay valid. The object is never freed.
        framework::StaticState::Register([made] { *made = Statics(); });
        return made;
    }();
    return *statics;
}

} // namespace GameInitializeManagerState

bool GameInitializeManager::IsAdTestUser() {
    return GameInitializeManagerState::Get().isAdTestUser;
}

int GameInitializeManager::InitializationProgress() {
    return GameInitializeManagerState::Get().initializationProgress;
}

float GameInitializeManager::SceneLoadingProgress() {
    return GameInitializeManagerState::Get().sceneLoadingProgress;
}

// Replacing the set destroys the previous one, and with it whatever references `Modules` has
// returned, so this must not happen while the chain is running.
void GameInitializeManager::UseModules(StartupModules modules) {
    GameInitializeManagerState::Get().modules =
        std::make_unique<StartupModules>(std::move(modules));
}

const StartupModules& GameInitializeManager::Modules() {
    auto& modules = GameInitializeManagerState::Get().modules;
    // The shipped set is built only on first use, so a set given to `UseModules` beforehand is the
    // only one made.
    if (!modules) modules = std::make_unique<StartupModules>(StartupModules::Shipped());
    return *modules;
}

const framework::Logger& GameInitializeManager::Log() const {
    static const auto logger = framework::LogManager::GetLogger("GameInitializeManager");
    return *logger;
}

// Never returns null: a missing asset gives the built-in defaults. The object is kept, so later
// calls see the same instance, including changes made to it meanwhile.
std::shared_ptr<GameConfig> GameInitializeManager::Config() {
    if (!_config) _config = GameConfig::Load();
    if (!_config) _config = std::make_shared<GameConfig>();
    return _config;
}

void GameInitializeManager::OnCreate() {
    // The game scene is loaded in single mode and replaces the boot scene; this object has to
    // survive that, as the loading routine still has to make the new scene active.
    engine::KeepAcrossSceneLoads(GetSceneObject());
}

void GameInitializeManager::OnStart() {
    StartRoutine(StartUp());
}

engine::Routine GameInitializeManager::StartUp() {
    const auto platform = engine::Application::Platform();
    if (platform == engine::RuntimePlatform::Android ||
        platform == engine::RuntimePlatform::IPhonePlayer) {
        engine::Application::SetVSyncCount(0);
    }
    co_await engine::WaitRealtime(kStartDelaySeconds);
    Initialize();
}

// `next` gets the sequencer as an argument instead of capturing it, so the check for a sequencer
// that is gone sits in this one place. The result is passed on whatever it is; most handlers here
// ignore it, which is how a failed module still moves the chain along.
void GameInitializeManager::After(
    const StartupModule& module,
    std::function<void(GameInitializeManager&, InitializationResult)> next) {
    module.whenReady([self = Self<GameInitializeManager>(),
                      next = std::move(next)](InitializationResult result) {
        if (self) next(*self, result);
    });
}

void GameInitializeManager::CountStep() {
    ++GameInitializeManagerState::Get().initializationProgress;
    RaiseProgress();
}

void GameInitializeManager::CountOneStep(GameInitializeManager& self, InitializationResult) {
    self.CountStep();
}

void GameInitializeManager::RaiseProgress() {
    // The total is 0 until `Initialize` sets it, so this also prevents a division by zero. With a
    // total of 15, 6 finished steps and a scene progress of 0.9, listeners get 6.9 / 15 = 0.46.
    if (InitializationProgressChanged.Empty() || _totalSteps == 0) return;
    InitializationProgressChanged.Raise(
        (SceneLoadingProgress() + static_cast<float>(InitializationProgress())) /
        static_cast<float>(_totalSteps));
}

void GameInitializeManager::Initialize(SetResult setResult) {
    SetResult_ = std::move(setResult);
    InitializationStarted.Raise();
    // A working copy: names are erased from it as they report, while the configured list stays
    // whole for the status log. Reports count only once this list is filled.
    _customProcesses = Config()->CustomProcesses;
    // The extra 1 is the scene load's share. Two custom processes give 2 + 14 + 1 = 17.
    // `kModuleSteps` must equal the number of module steps counted along the chain, so adding or
    // removing a module means changing both.
    _totalSteps = static_cast<int>(_customProcesses.size()) + kModuleSteps + 1;
    for (const auto* module : Modules().All()) module->touch();
    Modules().vigent.start();
    After(Modules().vigent,
          [](GameInitializeManager& self, InitializationResult) { self.OnTelemetryReady(); });
}

void GameInitializeManager::OnTelemetryReady() {
    CountStep();
    // The scene load runs alongside the remaining modules, so its time overlaps with theirs.
    StartRoutine(LoadingSceneRoutine());
    services::Vigent::StartTrackingCustomProcess("PlayerDataManager");
    Modules().playerDataManager.start();
    After(Modules().playerDataManager,
          [](GameInitializeManager& self, InitializationResult r) { self.OnPlayerDataReady(r); });
}

void GameInitializeManager::OnPlayerDataReady(InitializationResult result) {
    services::Vigent::StopTrackingCustomProcess("PlayerDataManager", framework::EnumName(result),
                                                {}, -1);
    CountStep();
    const auto& modules = Modules();
    // From here four branches run independently. Only `tradwin` waits for `holdra`, and only the
    // privacy branch leads on to further stages.
    modules.holdra.start();
    After(modules.holdra, [](GameInitializeManager& self, InitializationResult) {
        self.CountStep();
        Modules().tradwin.start();
        self.After(Modules().tradwin, &CountOneStep);
    });
    modules.plaudo.start();
    After(modules.plaudo, &CountOneStep);
    modules.vibrator.start();
    After(modules.vibrator, &CountOneStep);
    modules.privacyPolicy.start();
    After(modules.privacyPolicy,
          [](GameInitializeManager& self, InitializationResult) { self.OnPrivacyPolicyReady(); });
    if (!Config()->CustomProcesses.empty()) {
        StartedWaitingForCustomProcesses.Raise();
        LogCustomProcessStatus();
    }
}

// Compares the configured names with those still pending. With A and B configured and only B
// reported, the lines read "A-Waiting" and "B-Completed".
void GameInitializeManager::LogCustomProcessStatus() {
    std::string status = "Custom Process Status:";
    for (const auto& name : Config()->CustomProcesses) {
        const bool pending = std::find(_customProcesses.begin(), _customProcesses.end(), name) !=
                             _customProcesses.end();
        status += "\n" + name + "-" + (pending ? "Waiting" : "Completed");
    }
    Log().Warn(status, framework::LogContext(GetSceneObject()));
}

void GameInitializeManager::OnPrivacyPolicyReady() {
    CountStep();
    Modules().dataUsageConsentManager.start();
    After(Modules().dataUsageConsentManager,
          [](GameInitializeManager& self, InitializationResult) { self.OnConsentReady(); });
}

void GameInitializeManager::OnConsentReady() {
    CountStep();
    Modules().pellmor.start();
    // This wait counts the `pellmor` step; `OnForcedUpdateReady` waits for the same module again,
    // only to order the ads after it.
    After(Modules().pellmor, &CountOneStep);
    Modules().dorvish.start();
    After(Modules().dorvish,
          [](GameInitializeManager& self, InitializationResult) { self.OnRemoteConfigReady(); });
}

void GameInitializeManager::OnRemoteConfigReady() {
    CountStep();
    // Done after the remote-configuration report because both settings it reads, the switch and
    // the tester list, can be set remotely.
    CheckAdIdAndOpenDebugMenu();
    Modules().requor.start();
    After(Modules().requor,
          [](GameInitializeManager& self, InitializationResult) { self.OnForcedUpdateReady(); });
}

void GameInitializeManager::OnForcedUpdateReady() {
    CountStep();
    const auto& modules = Modules();
    if (!Config()->IsInternetRequiredForNudget ||
        framework::InternetConnectionManager::NetworkReachability() !=
            engine::NetworkReachability::NotReachable) {
        modules.nudget.start();
        After(modules.nudget, &CountOneStep);
    } else {
        // A skipped module still counts its step; otherwise the total could not be reached and the
        // game scene would stay held.
        CountStep();
    }
    modules.brisel.start();
    After(modules.brisel, &CountOneStep);
    // No step is counted for this wait, since `OnConsentReady` already counts `pellmor`. The ads
    // start only when both the forced-update stage and `pellmor` have reported.
    After(modules.pellmor,
          [](GameInitializeManager& self, InitializationResult) { self.StartAds(); });
}

// Counts the ad step exactly once on either path: at once when the module is not essential, or on
// its report when it is. Counting in both places would let the game scene activate one step early.
void GameInitializeManager::StartAds() {
    const bool essential = Config()->IsKestrowInitializationEssential;
    if (!essential) CountStep();
    Modules().kestrow.start();
    if (essential) {
        After(Modules().kestrow, &CountOneStep);
    }
}

void GameInitializeManager::OnCustomProcessInitializationCompleted(const std::string& processName) {
    const auto pending = std::find(_customProcesses.begin(), _customProcesses.end(), processName);
    if (pending == _customProcesses.end()) return;
    // Erasing the name first makes a repeated report of the same process a no-op. A name
    // configured twice needs two reports, as one entry goes each time.
    _customProcesses.erase(pending);
    CountStep();
}

void GameInitializeManager::OnCustomProcessInitializationCompleted(const std::string& processName,
                                                                   InitializationResult, double) {
    OnCustomProcessInitializationCompleted(processName);
}

// Loads the game scene in the background, holds it back until the steps are done, then stays alive
// until the scene is up so that it can make it the active one.
engine::Routine GameInitializeManager::LoadingSceneRoutine() {
    services::Vigent::StartTrackingCustomProcess("LoadingScene");
    auto& scenes = engine::SceneManager::Current();
    _loadingSceneOperation =
        scenes.LoadSceneAsync(Config()->sceneId, engine::SceneLoadMode::Single);
    // A default-constructed configuration supplies the built-in index. The retry is skipped when
    // that index has just failed.
    if (const int fallback = GameConfig().sceneId;
        !_loadingSceneOperation && Config()->sceneId != fallback) {
        // A remote index of no scene would hold the game for good: the default one plays.
        Log().Error("No scene has the build index " + std::to_string(Config()->sceneId) +
                    "; loading the game scene " + std::to_string(fallback) + ".");
        _loadingSceneOperation = scenes.LoadSceneAsync(fallback, engine::SceneLoadMode::Single);
    }
    if (!_loadingSceneOperation) co_return;
    // Without this the scene would take over as soon as it was loaded, before the modules had
    // reported.
    _loadingSceneOperation->SetAllowActivation(false);
    auto& statics = GameInitializeManagerState::Get();
    while (true) {
        // Can hold only after `LoadGame` has allowed activation, so this exit belongs to a pass
        // after the finishing one.
        if (_loadingSceneOperation->IsDone() && _loadingSceneOperation->AllowActivation()) {
            // The scene that was loaded, even when remote configuration changed the index since.
            if (auto scene = scenes.FindScene(_loadingSceneOperation->SceneName())) {
                scenes.SetActiveScene(scene);
            }
            co_return;
        }
        statics.sceneLoadingProgress = _loadingSceneOperation->Progress();
        RaiseProgress();
        // The load counts as ready from 0.9 because activation is still held. The 1 added is the
        // scene's own share: with a total of 17, the 16th counted step opens the gate.
        // `finishing_` keeps later passes, which go on until the scene is up, from finishing
        // twice.
        if (!finishing_ && statics.sceneLoadingProgress >= 0.9f &&
            statics.initializationProgress + 1 >= _totalSteps) {
            finishing_ = true;
            services::Vigent::StopTrackingCustomProcess("LoadingScene", "Initialized", {}, -1);
            InitializationFinished.Raise();
            LoadGame();
        }
        co_await engine::WaitRealtime(kPollSeconds);
    }
}

// Relies on a live load operation, which the routine has checked before calling. The frame rate is
// set before activation so the game scene starts with it.
void GameInitializeManager::LoadGame() {
    engine::Application::SetTargetFrameRate(Config()->TargetFrameRate);
    _loadingSceneOperation->SetAllowActivation(true);
    if (SetResult_) SetResult_(InitializationResult::Initialized);
    auto& console = engine::DebugConsole::Current();
    const auto commit = GameUtilities::VersionTextManager::CommitHash();
    // The console entry needs both a console that is set up and a known commit hash. The getter
    // holds its own copy of the text, as the local value ends with this call.
    if (console.IsSetUp() && commit) {
        console.AddOption(engine::ConsoleOption::Value<std::string>(
            {.name = "Commit",
             .getter = [text = *commit] { return text; },
             .category = "Game Utilities",
             .sortPriority = 0}));
    }
}

void GameInitializeManager::CheckAdIdAndOpenDebugMenu() {
    const auto config = Config();
    if (!config->OpenDebugMenuOnTestDevices || config->TestDeviceIds.empty()) return;
    // The id arrives through a callback, so the tester list is copied into it and the sequencer is
    // checked again when it runs. A missing or unlisted id leaves the tester flag as it was.
    framework::AdIdUtility::FetchAndDo(
        [self = Self<GameInitializeManager>(),
         testers = config->TestDeviceIds](const std::optional<std::string>& id) {
            if (!self) return;
            if (!id || id->empty()) {
                self->Log().Debug("Ad ID is invalid.");
                return;
            }
            if (std::find(testers.begin(), testers.end(), *id) == testers.end()) {
                self->Log().Debug("Ad Id isn't in the testers list.");
                return;
            }
            self->Log().Debug("Ad Id is in the testers list. Opening debug panel.");
            engine::DebugConsole::Current().SetUp();
            GameInitializeManagerState::Get().isAdTestUser = true;
            TesterAccess::MarkTesterDevice(true);
        });
}

// The store's result is ignored, so the callback also runs after a failed load. The first argument
// covers both cases: a returning player on a new version gets true, true and the previous version,
// while one on the same version gets false, false.
void GameInitializeManager::WhenFirstSessionDecided(FirstSessionCallback callback) {
    PlayerDataManager::Instance().WhenReady([callback = std::move(callback)](InitializationResult) {
        if (!callback) return;
        bool firstSession = false;
        GameUtilities::PlayerData::TryGetFirstSession(firstSession);
        const bool updated = GameUtilities::PlayerData::IsGameUpdated();
        callback(firstSession || updated, updated, GameUtilities::PlayerData::PreviousVersion());
    });
}

void GameInitializeManager::MarkShuttingDown() {
    // Written at shutdown rather than at start-up, so the flag keeps its value for the whole first
    // session.
    GameUtilities::PlayerData::SetFirstSession(false);
    AsyncSingletonBehaviour::MarkShuttingDown();
}

} // namespace game
