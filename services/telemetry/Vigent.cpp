/*
 * Measures how long the app, its modules and named custom processes take to start, and reports the
 * times to the log and to Firebase analytics. An early hook records the start time; the module's
 * own start later follows each tracked object until it finishes. The first scene change, or a
 * direct call, ends start-up tracking. Events pass through `SendWhenFirebaseIsReady`, which builds
 * their parameters only once Firebase is up, while times and subscriptions live in one shared
 * state.
 */
#include "services/telemetry/Vigent.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/StartupHooks.h"
#include "engine/text/TextFormat.h"
#include "framework/core/DeviceClock.h"
#include "framework/core/StaticState.h"
#include "framework/module/IUserResponseHandler.h"
#include "services/analytics/Pellmor.h"
#include "services/bridges/TWFirebaseBridge.h"
#include "services/telemetry/StartupTrackedObjects.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace services {

namespace VigentState {

/// Start-up telemetry's process-wide values, forgotten between test engines.
struct Values {
    // Empty until the first reading; `PreInitialize` fills it.
    std::optional<framework::DeviceClock::TimePoint> startTime;
    /// Type name → start duration as invariant text, in the order the starts finished.
    std::vector<std::pair<std::string, std::string>> startupProperties;
    std::map<std::string, framework::DeviceClock::TimePoint> customProcessStarts;
    // Zero means not subscribed.
    framework::SubscriptionToken sceneChanged = 0;
};

// The values are allocated once and never freed, so they outlive static destruction. A reset
// assigns fresh values into the same object, which keeps the captured pointer valid.
Values& State() {
    static auto* values = [] {
        auto* made = new Values();
        framework::StaticState::Register([made] { *made = {}; });
        return made;
    }();
    return *values;
}

// Invariant formatting keeps the decimal point whatever the device's language: 2.5 gives "2.5",
// not "2,5".
std::string InvariantSeconds(double seconds) {
    return engine::TextFormat::FormatInvariant("{0}", seconds);
}

} // namespace VigentState

// Only the first call takes a reading, so the later call from `SecondsSinceStart` cannot move the
// start time.
void Vigent::PreInitialize() {
    auto& state = VigentState::State();
    if (!state.startTime) state.startTime = framework::DeviceClock::UtcNow();
}

void Vigent::Initialize(SetResult setResult) {
    // A start that throws is reported failed by the lifecycle: the boot waits for this module,
    // and a start left `Initializing` would hold it on the loading screen for good.
    if (!Config()->CustomStartupTracking) ListenForSceneChange(true);
    for (const auto& tracked : StartupTrackedObjects::All()) Track(tracked);
    // Reports only that tracking is set up; tracked objects may still be starting.
    setResult(framework::InitializationResult::Initialized);
}

// An object that has already finished is reported at once, since no further change may come.
// Otherwise the subscription waits for its result. It holds `this` and `object` by reference, so
// both must outlive it.
void Vigent::Track(const StartupTrackedObject& tracked) {
    auto& object = tracked.instance();
    const auto current = object.State().Value();
    if (current == framework::InitializationResult::Initialized ||
        current == framework::InitializationResult::FailedToInitialize) {
        Finish(tracked.typeName, object, current);
        return;
    }
    object.State().Subscribe([this, typeName = tracked.typeName, &object](
                                 bool init, const framework::InitializationResult& result) {
        // Calls flagged `init` are skipped, as the current state was examined above.
        if (init) return;
        switch (result) {
        case framework::InitializationResult::Initializing:
            Logger().Debug("Package " + typeName + " is initializing...");
            break;
        case framework::InitializationResult::Initialized:
        case framework::InitializationResult::FailedToInitialize:
            Finish(typeName, object, result);
            break;
        case framework::InitializationResult::NotInitialized:
            break;
        }
    });
}

void Vigent::Finish(const std::string& typeName, framework::IInitializeHandler& object,
                    framework::InitializationResult result) {
    // The lambda may run long after this call. It therefore copies the name and the result, but
    // reads durations and the failure reason from `object` when the event is built.
    SendWhenFirebaseIsReady(kPackageEvent, [typeName, &object, result] {
        Parameters parameters{{"PackageName", typeName},
                              {"PackageInitResult", EnumName(result)},
                              {"PackageInitDuration", object.InitializationDuration()}};
        if (object.State().Value() == framework::InitializationResult::FailedToInitialize)
            parameters.Set("PackageInitFailureReason", EnumName(object.FailureReason()));
        if (const auto* responder = dynamic_cast<const framework::IUserResponseHandler*>(&object))
            parameters.Set("UserResponseDuration", responder->UserResponseDuration());
        return parameters;
    });
    Logger().Debug("Package " + typeName + " initialization completed.");
    auto& properties = VigentState::State().startupProperties;
    // Keeps one entry per type name with its first duration, even if the object finishes again. A
    // vector is used so that the summary lists starts in finishing order.
    const bool known = std::any_of(properties.begin(), properties.end(),
                                   [&](const auto& entry) { return entry.first == typeName; });
    if (!known)
        properties.emplace_back(typeName,
                                VigentState::InvariantSeconds(object.InitializationDuration()));
}

// The token guards both directions: listening twice subscribes once, and stopping without a
// subscription does nothing.
void Vigent::ListenForSceneChange(bool listen) {
    auto& event = engine::SceneManager::Current().ActiveSceneChanged();
    auto& token = VigentState::State().sceneChanged;
    if (listen && token == 0) {
        token = event.Subscribe(
            [this](const std::shared_ptr<engine::Scene>&,
                   const std::shared_ptr<engine::Scene>& scene) { OnActiveSceneChanged(scene); });
    } else if (!listen && token != 0) {
        event.Unsubscribe(token);
        token = 0;
    }
}

void Vigent::OnActiveSceneChanged(const std::shared_ptr<engine::Scene>& scene) {
    // Unsubscribes first, so only the first scene change ends start-up tracking.
    ListenForSceneChange(false);
    Logger().DebugFormat("Active scene changed to {0}. It took {1} seconds.",
                         {scene ? scene->Name() : std::string(), SecondsSinceStart()});
    StopTrackingStartup();
}

// With `CustomStartupTracking` set no scene listener is installed, so this runs only when called
// directly. The duration is read once, so the log and the event agree.
void Vigent::StopTrackingStartup() {
    const double duration = SecondsSinceStart();
    std::string text = "Stopping tracking startup. It took " +
                       VigentState::InvariantSeconds(duration) + " seconds.\n";
    for (const auto& [name, value] : VigentState::State().startupProperties)
        text += name + ": " + value + "\n";
    Instance().Logger().Debug(text);
    SendWhenFirebaseIsReady(kStartupEvent,
                            [duration] { return Parameters{{"StartupDuration", duration}}; });
}

void Vigent::StartTrackingCustomProcess(const std::string& name) {
    const auto& log = Instance().Logger();
    // `emplace` leaves an existing entry alone: a process started at second 4 and again at second
    // 10 is still measured from second 4.
    auto [entry, added] =
        VigentState::State().customProcessStarts.emplace(name, framework::DeviceClock::UtcNow());
    if (added)
        log.Debug("Starting tracking custom process " + name);
    else
        log.Error("Already tracking custom process " + name);
}

void Vigent::StopTrackingCustomProcess(const std::string& name,
                                       const std::string& initializationResult,
                                       const std::string& failureReason,
                                       double userResponseDuration) {
    const auto& log = Instance().Logger();
    const auto& starts = VigentState::State().customProcessStarts;
    const auto start = starts.find(name);
    if (start == starts.end()) {
        log.Error("No tracking found for custom process " + name);
        return;
    }
    const double duration =
        framework::DeviceClock::SecondsBetween(start->second, framework::DeviceClock::UtcNow());
    // Captures copies, because the reference arguments may be gone by the time Firebase is ready.
    // The duration is already fixed: a start at second 4 and a stop at 6.5 send "2.5", however
    // late the event leaves.
    SendWhenFirebaseIsReady(kProcessEvent, [=] {
        Parameters parameters{{"ProcessName", name},
                              {"ProcessInitResult", initializationResult},
                              {"ProcessInitDuration", VigentState::InvariantSeconds(duration)}};
        if (!failureReason.empty()) parameters.Set("ProcessInitFailureReason", failureReason);
        // A negative duration means there is none to report; zero is sent.
        if (userResponseDuration >= 0) parameters.Set("UserResponseDuration", userResponseDuration);
        return parameters;
    });
    log.DebugFormat("Ending tracking custom process {0}. It took {1} seconds.", {name, duration});
}

void Vigent::SendWhenFirebaseIsReady(const std::string& eventName,
                                     std::function<Parameters()> build) {
    // `build` runs only if an analytics service is found once Firebase is initialized; otherwise
    // the event is dropped.
    TWFirebaseBridge::Instance().WhenInitialized([eventName, build = std::move(build)] {
        if (auto service = Pellmor::Service<IFirebaseAnalyticsService>())
            service->SendCustom(eventName, build());
    });
}

double Vigent::SecondsSinceStart() {
    // A run whose earliest phase did not reach this module measures from its first reading.
    PreInitialize();
    return framework::DeviceClock::SecondsBetween(*VigentState::State().startTime,
                                                  framework::DeviceClock::UtcNow());
}

void Vigent::RunStartupHook() {
    Module::RunStartupHook();
}

// The clock has to be read in the earliest phase, while the module itself starts only after the
// first scene, so the two are hooked separately.
void Vigent::RegisterHooks() {
    engine::StartupHooks::Register(engine::StartupPhase::Earliest, "Vigent.PreInitialize",
                                   &Vigent::PreInitialize);
    engine::StartupHooks::Register(engine::StartupPhase::AfterFirstScene, kLoggerName,
                                   &Vigent::RunStartupHook);
}

} // namespace services
