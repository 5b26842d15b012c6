/*
 * Starts Firebase and ties crash reporting to the player's consent and the Adjust device id. The
 * coroutine checks the dependencies and reports the result, then registers callbacks for consent
 * and device id. Those callbacks may run after the coroutine has ended, so each wraps its work in
 * a guard that turns an exception into a failed result.
 */
#include "services/bridges/TWFirebaseBridge.h"

#include "engine/scene/StartupHooks.h"
#include "framework/log/Extensions.h"
#include "sdk/adjust/AdjustDeviceId.h"
#include "sdk/firebase/FirebaseApp.h"
#include "sdk/firebase/FirebaseCrashlytics.h"
#include "services/consent/DataUsageConsentManager.h"

namespace services {

void TWFirebaseBridge::Initialize(SetResult setResult) {
    (void)Start(std::move(setResult));
}

engine::Task<void> TWFirebaseBridge::Start(SetResult setResult) {
    try {
        const auto status = co_await sdk::FirebaseApp::CheckAndFixDependenciesAsync();
        if (status != sdk::DependencyStatus::Available) {
            Logger().Error("Firebase app init result: " + sdk::EnumName(status));
            SetFailureReason(framework::FailureReason::ThirdParty);
            setResult(framework::InitializationResult::FailedToInitialize);
        } else {
            // Set before the result goes out, so code that reacts to Initialized finds the app
            // through its accessor.
            firebaseApp_ = sdk::FirebaseApp::DefaultInstance();
            Logger().Info("Firebase app initialization completed.");
            setResult(framework::InitializationResult::Initialized);
        }
        // Stands after both branches on purpose: an unavailable dependency fails the bridge but
        // does not skip this step.
        ConfigureCrashlytics(setResult);
    } catch (const std::exception& exception) {
        Fail(setResult, exception);
    }
}

void TWFirebaseBridge::ConfigureCrashlytics(const SetResult& setResult) {
    // The callbacks capture the result callback by value, because the reference parameter may be
    // gone when they run.
    DataUsageConsentManager::Instance().WhenReady([this, setResult](framework::InitializationResult) {
        Guarded(setResult, [this] { ApplyCrashlyticsConsent(); });
        // Subscribed only once the manager is ready and the current consent has been applied, so
        // updates build on that first state.
        DataUsageConsentManager::ConsentUpdated().Subscribe([this, setResult] {
            Guarded(setResult, [this] { ApplyCrashlyticsConsent(); });
        });
    });
    sdk::AdjustDeviceId::GetAdid([this, setResult](const std::string& adid) {
        // Capturing the id by reference is fine here because the guard runs the step before it
        // returns.
        Guarded(setResult, [this, &adid] {
            sdk::FirebaseCrashlytics::SetUserId(adid);
            Logger().Debug("Crashlytics user ID: " + adid);
        });
    });
    Logger().Info("Crashlytics initialization completed.");
}

void TWFirebaseBridge::ApplyCrashlyticsConsent() {
    const auto consent = DataUsageConsentManager::GetConsent(std::string(kCrashlyticsTemplateId));
    // Only a Yes turns collection on; No and Unknown both turn it off.
    sdk::FirebaseCrashlytics::SetIsCrashlyticsCollectionEnabled(consent == UserResponse::Yes);
    Logger().Debug("Crashlytics collection enabled: " + ToString(consent));
}

void TWFirebaseBridge::Guarded(const SetResult& setResult, const std::function<void()>& step) {
    // The catch in the coroutine cannot see what a later callback throws, so the exception has to
    // be caught here.
    try {
        step();
    } catch (const std::exception& exception) {
        Fail(setResult, exception);
    }
}

void TWFirebaseBridge::Fail(const SetResult& setResult, const std::exception& exception) {
    framework::Utilities::Extensions::Log(exception, "Failed to initialize Firebase SDK.");
    SetFailureReason(framework::FailureReason::ThirdParty);
    setResult(framework::InitializationResult::FailedToInitialize);
}

void TWFirebaseBridge::Init() {
    Instance().Initialize();
}

void TWFirebaseBridge::RegisterHooks() {
    engine::StartupHooks::Register(engine::StartupPhase::AfterFirstScene, "TWFirebaseBridge.Init",
                                   &TWFirebaseBridge::Init);
}

} // namespace services
