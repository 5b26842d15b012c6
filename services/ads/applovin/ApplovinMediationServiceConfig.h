#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/math/Color.h"
#include "sdk/applovin/AmazonMraidPolicy.h"
#include "sdk/applovin/MaxBannerPosition.h"
#include "services/ads/IMediationServiceConfig.h"
#include "services/ads/applovin/AmazonAdSize.h"

#include <cstdint>
#include <string>
#include <vector>

namespace services {

template <class Owner> class RemoteSettingFields;

/// The AppLovin MAX service's settings, read from "Config/ApplovinMediationServiceConfig".
/// Remote configuration overwrites the fields that name a remote key. The asset holds an Android
/// and an iOS set of platform settings; the getters read the Android set. Times are seconds.
/// No getter caches anything, so a value bound after start-up is seen at the next read.
struct ApplovinMediationServiceConfig : IMediationServiceConfig,
                                        IAppOpenAdConfig,
                                        IMrecAdConfig {
    std::string _maxSdkKey;
    bool _enableAndroidExtraBannerFeatures = true;
    bool _enableAndroidExtraInterstitialFeatures = true;
    bool _enableAndroidExtraRewardedVideoFeatures = true;
    bool _enableIosExtraBannerFeatures = true;
    bool _enableIosExtraInterstitialFeatures = true;
    bool _enableIosExtraRewardedVideoFeatures = true;

    std::string _androidBannerAdUnitID;
    std::string androidFastBannerAdUnitId;
    float androidFastBannerTimeout = 5;
    sdk::MaxBannerPosition androidBannerPlacement = sdk::MaxBannerPosition::BottomCenter;
    std::int32_t androidBannerVerticalOffset = 0;
    std::string _androidInterstitialAdUnitID;
    std::string _androidFastInterstitialAdUnitId;
    float _androidFirstInterstitialTimeout = 10;
    float _androidInterstitialForceSwitchInterval = 60;
    std::string _androidRewardedVideoAdUnitID;
    std::string _androidFastRewardedVideoAdUnitId;
    float _androidFirstRewardedVideoTimeout = 10;
    float _androidRewardedVideoForceSwitchInterval = 120;
    std::string _androidAppOpenAdUnitID;
    std::string _androidMrecAdUnitID;

    std::string _iosBannerAdUnitID;
    std::string iosFastBannerAdUnitId;
    float iosFastBannerTimeout = 5;
    sdk::MaxBannerPosition iosBannerPlacement = sdk::MaxBannerPosition::BottomCenter;
    std::int32_t iosBannerVerticalOffset = 0;
    std::string _iosInterstitialAdUnitID;
    std::string _iosFastInterstitialAdUnitId;
    float _iosFirstInterstitialTimeout = 10;
    float _iosInterstitialForceSwitchInterval = 60;
    std::string _iosRewardedVideoAdUnitID;
    std::string _iosFastRewardedVideoAdUnitId;
    float _iosFirstRewardedVideoTimeout = 10;
    float _iosRewardedVideoForceSwitchInterval = 120;
    std::string _iosAppOpenAdUnitID;
    std::string _iosMrecAdUnitID;

    float bannerInitialPollDelay = 5;
    float bannerRevenuePollInterval = 10;
    float bannerForceSwitchInterval = 20;
    bool MuteAudio = true;
    bool VerboseLogging = false;
    bool AdaptiveBanner = true;
    engine::Color BannerBackgroundColor = engine::Color::White();

    bool AmazonAdapterEnabled = true;
    bool AmazonBannerEnabled = true;
    bool AmazonInterstitialEnabled = true;
    bool AmazonRewardedVideoEnabled = true;
    std::string _amazonIosAppId;
    std::string _amazonIosBannerId;
    std::string _amazonIosInterstitialId;
    std::string _amazonIosRewardedVideoId;
    std::string _amazonAndroidAppId;
    std::string _amazonAndroidBannerId;
    std::string _amazonAndroidInterstitialId;
    std::string _amazonAndroidRewardedVideoId;
    AmazonAdSize AmazonBannerSize{320, 50};
    AmazonAdSize AmazonVideoSize{320, 480};
    bool AmazonVerboseLogs = false;
    bool AmazonCanUseGeoLocation = false;
    sdk::AmazonMraidPolicy AmazonMraidPolicy = sdk::AmazonMraidPolicy::CUSTOM;
    std::vector<std::string> AmazonMraidSupportedVersions{"1.0", "2.0", "3.0"};

    /// The MAX SDK key.
    std::string ApplicationID() const override { return _maxSdkKey; }
    /// The main ids as stored (not trimmed).
    std::string BannerID() const override { return _androidBannerAdUnitID; }
    std::string InterstitialID() const override { return _androidInterstitialAdUnitID; }
    std::string RewardedVideoID() const override { return _androidRewardedVideoAdUnitID; }
    std::string AppOpenID() const override { return _androidAppOpenAdUnitID; }
    std::string MrecID() const override { return _androidMrecAdUnitID; }
    bool IsChildApp() const override { return false; }

    bool UseExtraBannerFeatures() const { return _enableAndroidExtraBannerFeatures; }
    bool UseExtraInterstitialFeatures() const { return _enableAndroidExtraInterstitialFeatures; }
    bool UseExtraRewardedVideoFeatures() const { return _enableAndroidExtraRewardedVideoFeatures; }

    /// Trimmed of surrounding white space.
    std::string FastBannerId() const;
    /// Extra banner features on and a fast banner id that is not blank.
    bool UseFastBanner() const;
    bool UseBannerRevenueOptimization() const { return UseFastBanner(); }
    bool FastBannerTimeoutEnabled() const { return androidFastBannerTimeout > 0; }
    float FastBannerTimeout() const { return androidFastBannerTimeout; }
    sdk::MaxBannerPosition BannerPlacement() const { return androidBannerPlacement; }
    std::int32_t BannerVerticalOffset() const { return androidBannerVerticalOffset; }
    /// The trimmed fast id (when the fast banner is used) and the trimmed main id, each once.
    std::vector<std::string> BannerAdUnitIds() const;

    /// Extra interstitial features on and a fast interstitial id that is not blank.
    bool UseInterstitialRevenueOptimization() const;
    bool UseFirstInterstitialTimeout() const { return _androidFirstInterstitialTimeout > 0; }
    float FirstInterstitialTimeout() const { return _androidFirstInterstitialTimeout; }
    bool InterstitialForceSwitchEnabled() const {
        return _androidInterstitialForceSwitchInterval > 0;
    }
    float InterstitialForceSwitchInterval() const { return _androidInterstitialForceSwitchInterval; }
    /// The trimmed fast id in front when revenue optimization is on, then the main id as stored;
    /// equal ids give two entries.
    std::vector<std::string> InterstitialAdUnitIds() const;

    /// Extra rewarded features on and a fast rewarded id that is not blank.
    bool UseRewardedVideoRevenueOptimization() const;
    bool RewardedVideoForceSwitchEnabled() const {
        return _androidRewardedVideoForceSwitchInterval > 0;
    }
    float RewardedVideoForceSwitchInterval() const {
        return _androidRewardedVideoForceSwitchInterval;
    }
    bool UseFirstRewardedVideoTimeout() const { return _androidFirstRewardedVideoTimeout > 0; }
    float FirstRewardedVideoTimeout() const { return _androidFirstRewardedVideoTimeout; }
    /// As `InterstitialAdUnitIds`, with the rewarded ids.
    std::vector<std::string> RewardedVideoAdUnitIds() const;

    float BannerInitialPollDelay() const { return bannerInitialPollDelay; }
    float BannerRevenuePollInterval() const { return bannerRevenuePollInterval; }
    float BannerForceSwitchInterval() const { return bannerForceSwitchInterval; }

    std::string AmazonAppId() const { return _amazonAndroidAppId; }
    std::string AmazonBannerId() const { return _amazonAndroidBannerId; }
    std::string AmazonInterstitialId() const { return _amazonAndroidInterstitialId; }
    std::string AmazonRewardedVideoId() const { return _amazonAndroidRewardedVideoId; }

    static void DescribeFields(engine::FieldList<ApplovinMediationServiceConfig>& list);
    /// The fields remote configuration binds, with their remote keys.
    static void DescribeRemote(RemoteSettingFields<ApplovinMediationServiceConfig>& fields);
};

} // namespace services
