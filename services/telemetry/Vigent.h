#pragma once

#include "framework/log/AddToLoggerConfigAttribute.h"
#include "framework/log/LogManager.h"
#include "framework/module/Module.h"
#include "services/analytics/AnalyticsParameters.h"
#include "services/analytics/IAnalyticsService.h"
#include "services/telemetry/VigentConfig.h"
#include "services/telemetry/VigentDebugger.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class Scene;
}

namespace services {

struct StartupTrackedObject;

/// Start-up telemetry: how long the application took to start, how each publisher module and
/// service started and how long named custom processes took. Every record goes to the Firebase
/// analytics service once the Firebase bridge has initialised; a record made earlier waits for
/// it, and none is sent while it never does. Main thread only.
class Vigent : public framework::Module<Vigent, VigentConfig, VigentDebugger> {
public:
    static constexpr const char* kLoggerName = "Vigent";
    static constexpr framework::AddToLoggerConfigAttribute kLoggerEntry{kLoggerName};
    static constexpr const char* kStartupEvent = "RAVOR_Startup";
    static constexpr const char* kPackageEvent = "RAVOR_PackageInitialization";
    static constexpr const char* kProcessEvent = "RAVOR_ProcessInitialization";

    using Module::Initialize;

    /// The hook of the engine's earliest start-up phase: takes the start time (device clock).
    static void PreInitialize();
    /// Ends start-up tracking: sends a start-up record with the seconds since the start time.
    /// Each call sends another.
    static void StopTrackingStartup();
    /// Keeps now as the process's start; a name already started keeps its first start.
    static void StartTrackingCustomProcess(const std::string& name);
    /// Sends a process record with the seconds since the process's start, which stays for
    /// later stops. `failureReason` is sent when not empty, `userResponseDuration` (seconds)
    /// when 0 or more.
    static void StopTrackingCustomProcess(const std::string& name,
                                          const std::string& initializationResult,
                                          const std::string& failureReason = {},
                                          double userResponseDuration = -1);

    /// The start-up hook after the first scene: the debug page, and the start when the settings
    /// say `AutoInitialize`.
    static void RunStartupHook();
    /// Registers the hooks. The app calls it once before it boots the engine.
    static void RegisterHooks();

    const framework::ILog& Logger() const override { return *logger_; }

protected:
    void Initialize(SetResult setResult) override;

private:
    friend class framework::Singleton<Vigent>;
    Vigent() = default;

    using Parameters = AnalyticsParameters;

    void Track(const StartupTrackedObject& tracked);
    void Finish(const std::string& typeName, framework::IInitializeHandler& object,
                framework::InitializationResult result);
    void ListenForSceneChange(bool listen);
    void OnActiveSceneChanged(const std::shared_ptr<engine::Scene>& scene);
    /// Sends the record `build` makes once the Firebase bridge has initialised.
    static void SendWhenFirebaseIsReady(const std::string& eventName,
                                        std::function<Parameters()> build);
    static double SecondsSinceStart();

    std::shared_ptr<framework::Logger> logger_ = framework::LogManager::GetLogger(kLoggerName);
};

} // namespace services
