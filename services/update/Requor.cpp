/*
 * Holds back the module's result until remote configuration has answered, then decides from the
 * settings whether an update popup is needed. Control runs from Initialize through Check and, for
 * a soft update, on to OnPopupClosed; the stored setResult_ carries the outcome across these
 * callbacks. RunStartupHook binds the settings to remote keys before the first scene, so that
 * Check can compare remote values.
 */
#include "services/update/Requor.h"

#include "engine/application/Application.h"
#include "engine/assets/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/StartupHooks.h"
#include "engine/text/Version.h"
#include "services/remoteconfig/Dorvish.h"
#include "services/update/UpdateRequiredPopup.h"

namespace services {

// Parts compare as numbers, not as text: minimum "1.10.0" against current "1.9.5" gives true,
// while equal versions give false.
bool Requor::IsUpdateRequired(std::string_view minimum, std::string_view current) {
    const auto minimumVersion = engine::Version::Parse(minimum);
    const auto currentVersion = engine::Version::Parse(current);
    return minimumVersion && currentVersion && *minimumVersion > *currentVersion;
}

void Requor::Initialize(SetResult setResult) {
    setResult_ = std::move(setResult);
    if (!Dorvish::Instance().Ready())
        logger_->Warn("Dorvish is required for Requor. Will continue after Dorvish initialization");
    // The result passed in is ignored: Check runs whatever it says and compares the minimumVersion
    // the settings hold by then.
    Dorvish::Instance().WhenReady([this](framework::InitializationResult) { Check(); });
}

void Requor::Check() {
    auto config = Config();
    if (!config || !IsUpdateRequired(config->minimumVersion, engine::Application::Version())) {
        setResult_(framework::InitializationResult::Initialized);
        return;
    }
    auto made = engine::Resources::Instantiate(config->requorPopupPrefab);
    if (!made.root || !made.root->GetComponent<UpdateRequiredPopup>()) {
        // Without a popup nobody could answer, and whatever waits for the module would hang.
        logger_->Error("The update popup '" + config->requorPopupPrefab +
                       "' could not be created.");
        if (made.root) engine::Destroy(made.root);
        SetFailureReason(framework::FailureReason::InvalidConfig);
        setResult_(framework::InitializationResult::FailedToInitialize);
        return;
    }
    if (config->forceUpdate) return;
    shownAt_ = framework::DeviceClock::UtcNow();
    closed_ = UpdateRequiredPopup::Closed().Subscribe([this] { OnPopupClosed(); });
}

void Requor::OnPopupClosed() {
    // One subscription serves one popup; dropping it here keeps a later raise of Closed from
    // reporting a second result.
    UpdateRequiredPopup::Closed().Unsubscribe(closed_);
    closed_ = 0;
    // Stored before the result is reported, so whoever reacts to Initialized already reads this
    // popup's time.
    userResponseDuration_ =
        framework::DeviceClock::SecondsBetween(shownAt_, framework::DeviceClock::UtcNow());
    setResult_(framework::InitializationResult::Initialized);
}

void Requor::RunStartupHook() {
    Module::RunStartupHook([](const std::shared_ptr<RequorConfig>& config) {
        // Without shipped settings there is nothing to bind; the start reports the missing asset.
        if (config)
            Dorvish::RegisterConfig(
                RemoteBoundAsset::Of(config, &RequorConfig::DescribeRemoteFields));
    });
}

void Requor::RegisterHooks() {
    engine::StartupHooks::Register(engine::StartupPhase::BeforeFirstScene, kLoggerName,
                                   &Requor::RunStartupHook);
}

} // namespace services
