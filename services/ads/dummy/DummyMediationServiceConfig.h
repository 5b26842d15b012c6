/*
 * Holds the switches, delays and ids that steer the simulated ads, with defaults under which every
 * step succeeds. The ads reach the load, show and reward fields through member pointers, while the
 * id fields are exposed through the config interfaces' accessors. DescribeFields ties each field
 * to its external name, so one list serves any reader that offers a matching Add.
 */
#pragma once

#include "engine/assets/FieldCodec.h"
#include "services/ads/IMediationServiceConfig.h"

#include <string>

namespace services {

/// The simulated service's settings, read from "Config/DummyMediationServiceConfig"; without
/// that asset, from the scenario's "dummyMediation" section (same names), else the defaults.
/// Each switch set to false turns its step into its failure path.
struct DummyMediationServiceConfig : IMediationServiceConfig,
                                     IAppOpenAdConfig,
                                     IMrecAdConfig {
    // The Value suffix keeps these fields apart from the accessors below, since a data member and
    // a member function cannot share a name. The external names in DescribeFields omit the suffix.
    std::string ApplicationIDValue, BannerIDValue, InterstitialIDValue, RewardedVideoIDValue,
        AppOpenIDValue, MrecIDValue;
    bool IsChildAppValue = false;
    bool InitializeSuccessfully = true;
    bool LoadBannerSuccessfully = true;
    bool LoadInterstitialSuccessfully = true;
    bool LoadRewardedVideoSuccessfully = true;
    bool LoadAppOpenSuccessfully = true;
    bool LoadMrecSuccessfully = true;
    // A failing show differs by kind: banner and MREC only log an error, while the full-screen
    // formats also raise FailedToShow.
    bool ShowBannerSuccessfully = true;
    bool ShowInterstitialSuccessfully = true;
    bool ShowRewardedVideoSuccessfully = true;
    bool ShowAppOpenSuccessfully = true;
    bool ShowMrecSuccessfully = true;
    // When false, the rewarded video is still shown and closed, but Closed carries false.
    bool GiveRewardAfterRewardedVideo = true;
    /// Seconds.
    int LoadBannerDelay = 3;
    int LoadInterstitialDelay = 3;
    int LoadRewardedVideoDelay = 3;
    int LoadAppOpenDelay = 3;
    int LoadMrecDelay = 3;

    std::string ApplicationID() const override { return ApplicationIDValue; }
    std::string BannerID() const override { return BannerIDValue; }
    std::string InterstitialID() const override { return InterstitialIDValue; }
    std::string RewardedVideoID() const override { return RewardedVideoIDValue; }
    std::string AppOpenID() const override { return AppOpenIDValue; }
    std::string MrecID() const override { return MrecIDValue; }
    bool IsChildApp() const override { return IsChildAppValue; }

    /// The settings from the scenario's "dummyMediation" section over the defaults.
    static DummyMediationServiceConfig FromScenario();

    // A new setting must be added here as well, otherwise it keeps its default whatever the
    // scenario says. The text is the lookup key, so changing it makes existing settings under the
    // old name go unread. Each Add must return the list for the chain to continue.
    template <class List> static void DescribeFields(List& list) {
        using C = DummyMediationServiceConfig;
        list.Add("ApplicationID", &C::ApplicationIDValue)
            .Add("BannerID", &C::BannerIDValue)
            .Add("InterstitialID", &C::InterstitialIDValue)
            .Add("RewardedVideoID", &C::RewardedVideoIDValue)
            .Add("AppOpenID", &C::AppOpenIDValue)
            .Add("MrecID", &C::MrecIDValue)
            .Add("IsChildApp", &C::IsChildAppValue)
            .Add("InitializeSuccessfully", &C::InitializeSuccessfully)
            .Add("LoadBannerSuccessfully", &C::LoadBannerSuccessfully)
            .Add("LoadInterstitialSuccessfully", &C::LoadInterstitialSuccessfully)
            .Add("LoadRewardedVideoSuccessfully", &C::LoadRewardedVideoSuccessfully)
            .Add("LoadAppOpenSuccessfully", &C::LoadAppOpenSuccessfully)
            .Add("LoadMrecSuccessfully", &C::LoadMrecSuccessfully)
            .Add("ShowBannerSuccessfully", &C::ShowBannerSuccessfully)
            .Add("ShowInterstitialSuccessfully", &C::ShowInterstitialSuccessfully)
            .Add("ShowRewardedVideoSuccessfully", &C::ShowRewardedVideoSuccessfully)
            .Add("ShowAppOpenSuccessfully", &C::ShowAppOpenSuccessfully)
            .Add("ShowMrecSuccessfully", &C::ShowMrecSuccessfully)
            .Add("GiveRewardAfterRewardedVideo", &C::GiveRewardAfterRewardedVideo)
            .Add("LoadBannerDelay", &C::LoadBannerDelay)
            .Add("LoadInterstitialDelay", &C::LoadInterstitialDelay)
            .Add("LoadRewardedVideoDelay", &C::LoadRewardedVideoDelay)
            .Add("LoadAppOpenDelay", &C::LoadAppOpenDelay)
            .Add("LoadMrecDelay", &C::LoadMrecDelay);
    }
};

} // namespace services
