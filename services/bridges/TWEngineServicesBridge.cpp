/*
 * Starts the cloud-services core from a coroutine that is queued on the main thread. The coroutine
 * awaits the SDK, checks the state it reached, and passes success or failure to the result
 * callback it was given. The device id follows only after a success.
 */
#include "services/bridges/TWEngineServicesBridge.h"

#include "engine/scene/StartupHooks.h"
#include "framework/runtime/MainThreadDispatcher.h"
#include "sdk/adjust/AdjustDeviceId.h"
#include "sdk/engineservices/EngineServices.h"

namespace services {

void TWEngineServicesBridge::Initialize(SetResult setResult) {
    // The start runs on the main thread; its task is not awaited.
    (void)framework::MainThreadDispatcher::Instance()->EnqueueAsync(
        [this, setResult = std::move(setResult)] { (void)Start(setResult); });
}

// The callback is taken by value, so the coroutine frame owns a copy that outlives the suspension
// below; a reference could dangle by then.
engine::Task<void> TWEngineServicesBridge::Start(SetResult setResult) {
    try {
        const auto options = sdk::InitializationOptions().SetEnvironmentName(kEnvironment);
        co_await sdk::EngineServices::InitializeAsync(options);
        const auto state = sdk::EngineServices::State();
        // The await returning without an exception is not taken as success; the reported state
        // decides.
        if (state != sdk::ServicesInitializationState::Initialized) {
            Logger().Error("Engine services initialization result: " + sdk::EnumName(state));
            Fail(setResult);
            co_return;
        }
        Logger().Info("Engine services initialization completed.");
        setResult(framework::InitializationResult::Initialized);
        // Asked for after the result is out, so a slow device id does not hold up the services
        // that wait.
        sdk::AdjustDeviceId::GetAdid([this](const std::string& adid) {
            sdk::EngineServices::SetExternalUserId(adid);
            Logger().Debug("Engine services external user id: " +
                           sdk::EngineServices::ExternalUserId());
        });
    } catch (const std::exception& exception) {
        Logger().Error("An exception occurred during engine services initialization.", exception);
        Fail(setResult);
    }
}

void TWEngineServicesBridge::Fail(const SetResult& setResult) {
    // The reason is set first, so it is in place when the callback reports the failure.
    SetFailureReason(framework::FailureReason::ThirdParty);
    setResult(framework::InitializationResult::FailedToInitialize);
}

void TWEngineServicesBridge::Init() {
    Instance().Initialize();
}

void TWEngineServicesBridge::RegisterHooks() {
    engine::StartupHooks::Register(engine::StartupPhase::AfterFirstScene,
                                   "TWEngineServicesBridge.Init", &TWEngineServicesBridge::Init);
}

} // namespace services
