#include "game/startup/Init.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/Slider.h"
#include "framework/holdra/Holdra.h"
#include "game/core/WeakAction.h"
#include "sdk/facebook/FacebookSdk.h"
#include "services/ads/Kestrow.h"
#include "services/analytics/Pellmor.h"
#include "services/consent/DataUsageConsentManager.h"
#include "services/crosspromo/Brisel.h"
#include "services/notifications/Nudget.h"
#include "services/privacy/PrivacyPolicy.h"
#include "services/purchases/Tradwin.h"
#include "services/rating/Plaudo.h"
#include "services/remoteconfig/Dorvish.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(Init);

void Init::OnStart() {
    InitializeRAVOR();
}

void Init::OnDestroy() {
    // The fill belongs to the boot scene's bar; a fill still running dies with it.
    _loadingBarTween.Kill();
    loadingBar.Reset();
}

void Init::InitializeRAVOR() {
    // The module starts go on even when this component is gone by the time a module reports
    // (the consent screen's OK may already have loaded the game scene); only the fill needs it.
    auto afterConsent = WeakAction(*this, &Init::AfterConsent);
    services::PrivacyPolicy::Instance().Initialize();
    services::PrivacyPolicy::Instance().WhenReady([afterConsent](framework::InitializationResult) {
        services::DataUsageConsentManager::Instance().Initialize();
        services::DataUsageConsentManager::Instance().WhenReady(
            [afterConsent](framework::InitializationResult) {
                services::Dorvish::Instance().Initialize();
                services::Dorvish::Instance().WhenReady(
                    [afterConsent](framework::InitializationResult) {
                        framework::Holdra::Instance().Initialize();
                        InitializeFacebook();
                        framework::Holdra::Instance().WhenReady(
                            [afterConsent](framework::InitializationResult) {
                                services::Tradwin::Instance().Initialize();
                                afterConsent();
                            });
                    });
            });
    });
}

void Init::AfterConsent() {
    // Completing a running fill loads the game scene, which destroys this component and drops
    // the scene's and the consent screen's hold on it; it stays allocated until this call ends.
    const auto self = Self<Init>();
    services::Plaudo::Instance().Initialize();
    services::Nudget::Instance().Initialize();
    services::Brisel::Instance().Initialize();
    services::Brisel::Instance().WhenReady([](framework::InitializationResult result) {
        if (result != framework::InitializationResult::FailedToInitialize) return;
        if (const auto config = services::Brisel::Config())
            config->CrossPromoData.PinnedPromoId = CrossPromoSettings::GetPinnedPromoID();
    });
    services::Pellmor::Instance().Initialize();
    services::Kestrow::Instance().Initialize();

    if (_loadingBarTween.IsActive()) _loadingBarTween.Kill(true);
    if (IsDestroyed() || !loadingBar) return;
    _loadingBarTween = engine::ValueTo(loadingBar, 1.f, kFillSeconds)
                           .OnComplete(WeakAction(*this, &Init::LoadGameScene));
}

void Init::LoadGameScene() {
    // A fill restarted after the first one completed would load the game a second time.
    if (isGameSceneRequested_) return;
    isGameSceneRequested_ = true;
    engine::SceneManager::Current().LoadScene(kGameScene);
}

void Init::InitializeFacebook() {
    if (sdk::FacebookSdk::IsInitialized()) {
        ActivateFacebook();
        return;
    }
    sdk::FacebookSdk::Init([] {
        if (!sdk::FacebookSdk::IsInitialized()) {
            engine::EngineLog::Error("Failed to Initialize the Facebook SDK");
            return;
        }
        ActivateFacebook();
    });
}

void Init::ActivateFacebook() {
    sdk::FacebookSdk::ActivateApp();
    sdk::FacebookSdk::SetAdvertiserTrackingEnabled(
        services::DataUsageConsentManager::UserConsent() == services::UserResponse::Yes);
}

} // namespace game
