/*
 * Starts the MAX SDK and builds the ads on top of it. Initialize checks the key, hooks the start
 * report and waits for the consent module; StartSdk then launches Amazon, if enabled, and MAX. The
 * SDK's report arrives in OnSdkInitializedEvent, which applies consent, creates and initializes
 * the ads, and only then hands the result to the callback kept in initEvent_.
 */
#include "services/ads/applovin/ApplovinMediationService.h"

#include "engine/text/TextFormat.h"
#include "framework/core/TWUtility.h"
#include "sdk/adjust/AdjustDeviceId.h"
#include "sdk/applovin/Amazon.h"
#include "sdk/applovin/MaxSdk.h"
#include "services/ads/applovin/banner/BusinessBannerAd.h"
#include "services/ads/applovin/business/BusinessInterstitialAd.h"
#include "services/ads/applovin/business/BusinessRewardedVideoAd.h"
#include "services/consent/DataUsageConsentManager.h"
#include "services/remoteconfig/Dorvish.h"

namespace services {

// Constructor and destructor are defined here because the header only forward-declares the three
// business ad types, and unique_ptr needs them complete to delete them.
ApplovinMediationService::ApplovinMediationService() = default;

ApplovinMediationService::~ApplovinMediationService() = default;

std::string ApplovinMediationService::SDKVersion() const { return sdk::MaxSdk::Version(); }

void ApplovinMediationService::OpenDebugMenu() { sdk::MaxSdk::ShowMediationDebugger(); }

IAdPartialScreen* ApplovinMediationService::Banner() { return banner_.get(); }

IAdFullScreen* ApplovinMediationService::Interstitial() { return interstitial_.get(); }

IAdFullScreen* ApplovinMediationService::RewardedVideo() { return rewardedVideo_.get(); }

void ApplovinMediationService::RegisterToModule() { Kestrow::RegisterService(Instance()); }

void ApplovinMediationService::Inject() {
    // If the settings asset cannot be loaded, nothing is bound to remote configuration.
    RunStartupHook([] {
        if (auto config = framework::TWUtility::LoadConfig<ApplovinMediationServiceConfig>())
            Dorvish::RegisterConfig(
                RemoteBoundAsset::Of(config, &ApplovinMediationServiceConfig::DescribeRemote));
    });
}

void ApplovinMediationService::Initialize(SetResult setResult) {
    // Kept as a member, since the result is reported either below or much later from the SDK's
    // start report.
    initEvent_ = std::move(setResult);
    const auto config = ApplovinServiceAccess::ServiceConfig();
    // An empty key ends the start before any SDK call, so the start report never comes and the
    // banner, interstitial and rewarded video stay null.
    if (config->ApplicationID().empty()) {
        Logger().Error("Application ID is invalid!");
        SetFailureReason(framework::FailureReason::InvalidConfig);
        initEvent_(framework::InitializationResult::FailedToInitialize);
        return;
    }
    // Subscribed before StartSdk can run, so the report cannot be missed even if consent is
    // already settled.
    sdk::MaxSdk::OnSdkInitializedEvent() +=
        relay_.ToPlain(&ApplovinMediationService::OnSdkInitializedEvent);
    sdk::MaxSdk::SetVerboseLogging(config->VerboseLogging);
    sdk::MaxSdk::SetSdkKey(config->ApplicationID());
    // The id is delivered through a callback, so the start does not wait for it.
    sdk::AdjustDeviceId::GetAdid(relay_.ToPlain(&ApplovinMediationService::OnAdjustId));
    auto& consent = DataUsageConsentManager::Instance();
    if (!consent.Ready())
        Logger().Warn("DataUsageConsentManager is required for ApplovinMediationService. Will "
                      "continue after DataUsageConsentManager initialization");
    // The consent module's result is ignored: the SDK starts after a failed consent initialization
    // too.
    consent.WhenReady([this](framework::InitializationResult) { StartSdk(); });
}

void ApplovinMediationService::OnAdjustId(const std::string& adid) {
    Logger().Debug("MaxSdk user id set to: " + adid);
    sdk::MaxSdk::SetUserId(adid);
}

void ApplovinMediationService::StartSdk() {
    // Amazon is set up before MAX starts.
    if (ApplovinServiceAccess::ServiceConfig()->AmazonAdapterEnabled) InitializeAmazon();
    sdk::MaxSdk::InitializeSdk();
}

void ApplovinMediationService::InitializeAmazon() {
    Logger().Debug("Initializing Amazon Adapter...");
    const auto config = ApplovinServiceAccess::ServiceConfig();
    const auto moduleConfig = Kestrow::Config();
    sdk::Amazon::Initialize(config->AmazonAppId());
    // Test mode needs a tester device, a module configuration and its debugger setting together;
    // with any one absent it is off.
    sdk::Amazon::EnableTesting(Kestrow::IsTesterDevice() && moduleConfig &&
                               moduleConfig->OpenMediationDebuggerOnTestDevices);
    sdk::Amazon::EnableLogging(config->AmazonVerboseLogs);
    sdk::Amazon::UseGeoLocation(config->AmazonCanUseGeoLocation);
    sdk::Amazon::SetMRAIDPolicy(config->AmazonMraidPolicy);
    sdk::Amazon::SetAdNetworkInfo(sdk::AmazonAdNetwork::MAX);
    sdk::Amazon::SetMRAIDSupportedVersions(config->AmazonMraidSupportedVersions);
}

void ApplovinMediationService::OnSdkInitializedEvent(
    const sdk::MaxSdkConfiguration& configuration) {
    const bool success = configuration.IsSuccessfullyInitialized;
    Logger().Debug(engine::TextFormat::FormatInvariant("Initialized: {0}", success));
    Logger().Debug(std::string("Consent Status: ") + sdk::ToString(configuration.ConsentDialogState));
    Logger().Debug("Country Code: " + configuration.CountryCode);
    const auto config = ApplovinServiceAccess::ServiceConfig();
    const auto moduleConfig = Kestrow::Config();
    sdk::MaxSdk::SetMuted(config->MuteAudio);
    sdk::MaxSdk::SetCreativeDebuggerEnabled(Kestrow::IsTesterDevice());
    if (Kestrow::IsTesterDevice() && moduleConfig &&
        moduleConfig->OpenMediationDebuggerOnTestDevices)
        OpenDebugMenu();
    // Consent is passed on before the ads are created and initialized, so it precedes their first
    // requests.
    SetConsent();
    // The ads are built after a failed start as well; only the reported result and the consent
    // subscription depend on success.
    banner_ = std::make_unique<BusinessBannerAd>();
    interstitial_ = std::make_unique<BusinessInterstitialAd>();
    rewardedVideo_ = std::make_unique<BusinessRewardedVideoAd>();
    for (IAd* ad : std::initializer_list<IAd*>{banner_.get(), interstitial_.get(),
                                               rewardedVideo_.get(), &appOpen_, &mrec_})
        ad->Initialize();
    // Reported last, so that code waiting for readiness finds all five ads initialized.
    initEvent_(success ? framework::InitializationResult::Initialized
                       : framework::InitializationResult::FailedToInitialize);
    if (success) DataUsageConsentManager::ConsentUpdated().Subscribe([this] { SetConsent(); });
}

void ApplovinMediationService::SetConsent() {
    const UserResponse answer = DataUsageConsentManager::GetConsent(APPLOVIN_TEMPLATE_ID);
    // Without an answer the SDK's consent flag is left untouched instead of being set to false.
    // For example, Yes sends true, while Unknown sends nothing and is only logged.
    if (answer != UserResponse::Unknown)
        sdk::MaxSdk::SetHasUserConsent(answer == UserResponse::Yes);
    Logger().Debug("Applovin consent: " + ToString(answer));
}

} // namespace services
