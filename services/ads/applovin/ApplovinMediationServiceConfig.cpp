/*
 * Works out which ad units to use and lists the settings by name for the asset reader and for
 * remote configuration. Each format's id list comes from the same two steps: UsesFastId decides
 * whether the fast unit takes part, and FastThenMain puts it in front of the main one. The results
 * are computed from the fields at each call, so a remotely changed switch alters the next list.
 * The two Describe methods only pair names with members; a renamed or added setting has to be kept
 * in step in both where it appears.
 */
#include "services/ads/applovin/ApplovinMediationServiceConfig.h"

#include "engine/text/TrimBlanks.h"
#include "services/remoteconfig/RemoteSettingFields.h"
#include "services/remoteconfig/RemoteSettingsAssets.h"

#include <algorithm>

namespace services {

namespace applovin_mediation_service_config {

// Returns a string of its own, so the result stays valid after the field it came from changes.
std::string Trimmed(const std::string& text) { return std::string(engine::TrimBlanks(text)); }

/// The fast unit is used when its features are on and its id is not blank.
bool UsesFastId(bool extraFeatures, const std::string& fastId) {
    // Both conditions are needed. With the features on, an id of two spaces trims to an empty
    // string and gives false; " f1 " gives true. With the features off, the id does not matter.
    return extraFeatures && !Trimmed(fastId).empty();
}

/// `mainId` with the trimmed `fastId` in front when `useFast`.
std::vector<std::string> FastThenMain(bool useFast, const std::string& fastId,
                                      const std::string& mainId) {
    // Only the fast id is trimmed here; the main id goes through as given, so a caller that wants
    // it trimmed does that first. With useFast, " f1 " and "m1" give {"f1", "m1"}; without it they
    // give {"m1"}. The list therefore always has one or two entries, and an empty main id is still
    // an entry.
    if (!useFast) return {mainId};
    return {Trimmed(fastId), mainId};
}

} // namespace applovin_mediation_service_config

// Trims the field by itself, whether or not the extra features are on; UseFastBanner tells if the
// id is to be used.
std::string ApplovinMediationServiceConfig::FastBannerId() const {
    return applovin_mediation_service_config::Trimmed(androidFastBannerAdUnitId);
}

// Depends on the extra-features switch, which remote configuration can change, and on the fast id,
// which comes from the asset alone.
bool ApplovinMediationServiceConfig::UseFastBanner() const {
    return applovin_mediation_service_config::UsesFastId(UseExtraBannerFeatures(),
                                                        androidFastBannerAdUnitId);
}

std::vector<std::string> ApplovinMediationServiceConfig::BannerAdUnitIds() const {
    // The main id is trimmed before the call, because the comparison below would otherwise see
    // "b1" and "b1 " as different units.
    auto ids = applovin_mediation_service_config::FastThenMain(
        UseFastBanner(), androidFastBannerAdUnitId,
        applovin_mediation_service_config::Trimmed(_androidBannerAdUnitID));
    // A fast id equal to the main id is listed once: " b1 " and "b1" first give {"b1", "b1"}, then
    // {"b1"}. The size test comes first because a list without a fast id has no second element to
    // compare. UseFastBanner stays true in this case, so it does not prove that the list holds two
    // units.
    if (ids.size() == 2 && ids[0] == ids[1]) ids.pop_back();
    return ids;
}

// True says only that the fast id leads the list; the main id is not examined, so it may be empty
// or equal to the fast one.
bool ApplovinMediationServiceConfig::UseInterstitialRevenueOptimization() const {
    return applovin_mediation_service_config::UsesFastId(UseExtraInterstitialFeatures(),
                                                        _androidFastInterstitialAdUnitId);
}

// Unlike the banner list, this one keeps duplicates and the main id's white space: "i1" and " i1"
// give {"i1", " i1"}. With optimization on, the first entry is the fast unit and the second the
// main one, so a caller can rely on the positions.
std::vector<std::string> ApplovinMediationServiceConfig::InterstitialAdUnitIds() const {
    return applovin_mediation_service_config::FastThenMain(UseInterstitialRevenueOptimization(),
                                                          _androidFastInterstitialAdUnitId,
                                                          _androidInterstitialAdUnitID);
}

// Follows the rewarded switch and id alone, so this format can use its fast unit while the others
// do not.
bool ApplovinMediationServiceConfig::UseRewardedVideoRevenueOptimization() const {
    return applovin_mediation_service_config::UsesFastId(UseExtraRewardedVideoFeatures(),
                                                        _androidFastRewardedVideoAdUnitId);
}

// Same rules as the interstitial list: two entries with optimization on, otherwise just the main
// id as stored, even when it is empty.
std::vector<std::string> ApplovinMediationServiceConfig::RewardedVideoAdUnitIds() const {
    return applovin_mediation_service_config::FastThenMain(UseRewardedVideoRevenueOptimization(),
                                                          _androidFastRewardedVideoAdUnitId,
                                                          _androidRewardedVideoAdUnitID);
}

void ApplovinMediationServiceConfig::DescribeFields(
    engine::FieldList<ApplovinMediationServiceConfig>& list) {
    using C = ApplovinMediationServiceConfig;
    // The quoted names are those of the stored fields, leading underscores included, so renaming a
    // member must not change its string or the saved value is no longer matched. Both platform
    // sets are listed, although the getters read just the Android one. A new member also needs a
    // line here, as code that walks this list cannot see it otherwise.
    list
        .Add("_maxSdkKey", &C::_maxSdkKey)
        .Add("_enableAndroidExtraBannerFeatures", &C::_enableAndroidExtraBannerFeatures)
        .Add("_enableAndroidExtraInterstitialFeatures", &C::_enableAndroidExtraInterstitialFeatures)
        .Add("_enableAndroidExtraRewardedVideoFeatures", &C::_enableAndroidExtraRewardedVideoFeatures)
        .Add("_enableIosExtraBannerFeatures", &C::_enableIosExtraBannerFeatures)
        .Add("_enableIosExtraInterstitialFeatures", &C::_enableIosExtraInterstitialFeatures)
        .Add("_enableIosExtraRewardedVideoFeatures", &C::_enableIosExtraRewardedVideoFeatures)
        .Add("_androidBannerAdUnitID", &C::_androidBannerAdUnitID)
        .Add("androidFastBannerAdUnitId", &C::androidFastBannerAdUnitId)
        .Add("androidFastBannerTimeout", &C::androidFastBannerTimeout)
        .Add("androidBannerPlacement", &C::androidBannerPlacement)
        .Add("androidBannerVerticalOffset", &C::androidBannerVerticalOffset)
        .Add("_androidInterstitialAdUnitID", &C::_androidInterstitialAdUnitID)
        .Add("_androidFastInterstitialAdUnitId", &C::_androidFastInterstitialAdUnitId)
        .Add("_androidFirstInterstitialTimeout", &C::_androidFirstInterstitialTimeout)
        .Add("_androidInterstitialForceSwitchInterval", &C::_androidInterstitialForceSwitchInterval)
        .Add("_androidRewardedVideoAdUnitID", &C::_androidRewardedVideoAdUnitID)
        .Add("_androidFastRewardedVideoAdUnitId", &C::_androidFastRewardedVideoAdUnitId)
        .Add("_androidFirstRewardedVideoTimeout", &C::_androidFirstRewardedVideoTimeout)
        .Add("_androidRewardedVideoForceSwitchInterval", &C::_androidRewardedVideoForceSwitchInterval)
        .Add("_androidAppOpenAdUnitID", &C::_androidAppOpenAdUnitID)
        .Add("_androidMrecAdUnitID", &C::_androidMrecAdUnitID)
        .Add("_iosBannerAdUnitID", &C::_iosBannerAdUnitID)
        .Add("iosFastBannerAdUnitId", &C::iosFastBannerAdUnitId)
        .Add("iosFastBannerTimeout", &C::iosFastBannerTimeout)
        .Add("iosBannerPlacement", &C::iosBannerPlacement)
        .Add("iosBannerVerticalOffset", &C::iosBannerVerticalOffset)
        .Add("_iosInterstitialAdUnitID", &C::_iosInterstitialAdUnitID)
        .Add("_iosFastInterstitialAdUnitId", &C::_iosFastInterstitialAdUnitId)
        .Add("_iosFirstInterstitialTimeout", &C::_iosFirstInterstitialTimeout)
        .Add("_iosInterstitialForceSwitchInterval", &C::_iosInterstitialForceSwitchInterval)
        .Add("_iosRewardedVideoAdUnitID", &C::_iosRewardedVideoAdUnitID)
        .Add("_iosFastRewardedVideoAdUnitId", &C::_iosFastRewardedVideoAdUnitId)
        .Add("_iosFirstRewardedVideoTimeout", &C::_iosFirstRewardedVideoTimeout)
        .Add("_iosRewardedVideoForceSwitchInterval", &C::_iosRewardedVideoForceSwitchInterval)
        .Add("_iosAppOpenAdUnitID", &C::_iosAppOpenAdUnitID)
        .Add("_iosMrecAdUnitID", &C::_iosMrecAdUnitID)
        .Add("bannerInitialPollDelay", &C::bannerInitialPollDelay)
        .Add("bannerRevenuePollInterval", &C::bannerRevenuePollInterval)
        .Add("bannerForceSwitchInterval", &C::bannerForceSwitchInterval)
        .Add("MuteAudio", &C::MuteAudio)
        .Add("VerboseLogging", &C::VerboseLogging)
        .Add("AdaptiveBanner", &C::AdaptiveBanner)
        .Add("BannerBackgroundColor", &C::BannerBackgroundColor)
        .Add("AmazonAdapterEnabled", &C::AmazonAdapterEnabled)
        .Add("AmazonBannerEnabled", &C::AmazonBannerEnabled)
        .Add("AmazonInterstitialEnabled", &C::AmazonInterstitialEnabled)
        .Add("AmazonRewardedVideoEnabled", &C::AmazonRewardedVideoEnabled)
        .Add("_amazonIosAppId", &C::_amazonIosAppId)
        .Add("_amazonIosBannerId", &C::_amazonIosBannerId)
        .Add("_amazonIosInterstitialId", &C::_amazonIosInterstitialId)
        .Add("_amazonIosRewardedVideoId", &C::_amazonIosRewardedVideoId)
        .Add("_amazonAndroidAppId", &C::_amazonAndroidAppId)
        .Add("_amazonAndroidBannerId", &C::_amazonAndroidBannerId)
        .Add("_amazonAndroidInterstitialId", &C::_amazonAndroidInterstitialId)
        .Add("_amazonAndroidRewardedVideoId", &C::_amazonAndroidRewardedVideoId)
        .Add("AmazonBannerSize", &C::AmazonBannerSize)
        .Add("AmazonVideoSize", &C::AmazonVideoSize)
        .Add("AmazonVerboseLogs", &C::AmazonVerboseLogs)
        .Add("AmazonCanUseGeoLocation", &C::AmazonCanUseGeoLocation)
        .Add("AmazonMraidPolicy", &C::AmazonMraidPolicy)
        .Add("AmazonMraidSupportedVersions", &C::AmazonMraidSupportedVersions);
}

// Binds a subset: feature switches, timeouts, intervals, banner placement and offset, and the
// Amazon switches. The SDK key, ad unit ids, Amazon ids and sizes, and the mute and logging
// settings are left out, so these keep their asset values.
void ApplovinMediationServiceConfig::DescribeRemote(
    RemoteSettingFields<ApplovinMediationServiceConfig>& fields) {
    using C = ApplovinMediationServiceConfig;
    // Gives every binding below the same second attribute value, so the entries differ only in
    // name, member and key.
    const auto plain = [](const char* key) { return RemoteSettingAttribute{key, false}; };
    // The first name is the field's, the key inside plain is the remote one. Most keys are the
    // field name without its underscore, but AdaptiveBanner is bound to "adaptiveBannerEnabled"
    // and the Amazon switches carry an "applovin" prefix, so a key cannot be derived from its
    // field. Values act through the getters: a remote 0 for "androidFastBannerTimeout" makes
    // FastBannerTimeoutEnabled false, and false for "enableAndroidExtraBannerFeatures" reduces
    // BannerAdUnitIds to the main id.
    fields
        .Add("_enableAndroidExtraBannerFeatures", &C::_enableAndroidExtraBannerFeatures, plain("enableAndroidExtraBannerFeatures"))
        .Add("_enableAndroidExtraInterstitialFeatures", &C::_enableAndroidExtraInterstitialFeatures, plain("enableAndroidExtraInterstitialFeatures"))
        .Add("_enableAndroidExtraRewardedVideoFeatures", &C::_enableAndroidExtraRewardedVideoFeatures, plain("enableAndroidExtraRewardedVideoFeatures"))
        .Add("_enableIosExtraBannerFeatures", &C::_enableIosExtraBannerFeatures, plain("enableIosExtraBannerFeatures"))
        .Add("_enableIosExtraInterstitialFeatures", &C::_enableIosExtraInterstitialFeatures, plain("enableIosExtraInterstitialFeatures"))
        .Add("_enableIosExtraRewardedVideoFeatures", &C::_enableIosExtraRewardedVideoFeatures, plain("enableIosExtraRewardedVideoFeatures"))
        .Add("androidFastBannerTimeout", &C::androidFastBannerTimeout, plain("androidFastBannerTimeout"))
        .Add("androidBannerPlacement", &C::androidBannerPlacement, plain("androidBannerPlacement"))
        .Add("androidBannerVerticalOffset", &C::androidBannerVerticalOffset, plain("androidBannerVerticalOffset"))
        .Add("_androidFirstInterstitialTimeout", &C::_androidFirstInterstitialTimeout, plain("androidFirstInterstitialTimeout"))
        .Add("_androidInterstitialForceSwitchInterval", &C::_androidInterstitialForceSwitchInterval, plain("androidInterstitialForceSwitchInterval"))
        .Add("_androidFirstRewardedVideoTimeout", &C::_androidFirstRewardedVideoTimeout, plain("androidFirstRewardedVideoTimeout"))
        .Add("_androidRewardedVideoForceSwitchInterval", &C::_androidRewardedVideoForceSwitchInterval, plain("androidRewardedVideoForceSwitchInterval"))
        .Add("iosFastBannerTimeout", &C::iosFastBannerTimeout, plain("iosFastBannerTimeout"))
        .Add("iosBannerPlacement", &C::iosBannerPlacement, plain("iosBannerPlacement"))
        .Add("iosBannerVerticalOffset", &C::iosBannerVerticalOffset, plain("iosBannerVerticalOffset"))
        .Add("_iosFirstInterstitialTimeout", &C::_iosFirstInterstitialTimeout, plain("iosFirstInterstitialTimeout"))
        .Add("_iosInterstitialForceSwitchInterval", &C::_iosInterstitialForceSwitchInterval, plain("iosInterstitialForceSwitchInterval"))
        .Add("_iosFirstRewardedVideoTimeout", &C::_iosFirstRewardedVideoTimeout, plain("iosFirstRewardedVideoTimeout"))
        .Add("_iosRewardedVideoForceSwitchInterval", &C::_iosRewardedVideoForceSwitchInterval, plain("iosRewardedVideoForceSwitchInterval"))
        .Add("bannerInitialPollDelay", &C::bannerInitialPollDelay, plain("bannerInitialPollDelay"))
        .Add("bannerRevenuePollInterval", &C::bannerRevenuePollInterval, plain("bannerRevenuePollInterval"))
        .Add("bannerForceSwitchInterval", &C::bannerForceSwitchInterval, plain("bannerForceSwitchInterval"))
        .Add("AdaptiveBanner", &C::AdaptiveBanner, plain("adaptiveBannerEnabled"))
        .Add("AmazonAdapterEnabled", &C::AmazonAdapterEnabled, plain("applovinAmazonAdapterEnabled"))
        .Add("AmazonBannerEnabled", &C::AmazonBannerEnabled, plain("applovinAmazonBannerEnabled"))
        .Add("AmazonInterstitialEnabled", &C::AmazonInterstitialEnabled, plain("applovinAmazonInterstitialEnabled"))
        .Add("AmazonRewardedVideoEnabled", &C::AmazonRewardedVideoEnabled, plain("applovinAmazonRewardedVideoEnabled"));
}

// Registers the same DescribeRemote that the service passes when it binds the loaded asset, so
// both uses share one list of keys.
QUIMBLY_REGISTER_REMOTE_SETTINGS(ApplovinMediationServiceConfig,
                                 &ApplovinMediationServiceConfig::DescribeRemote);

} // namespace services
