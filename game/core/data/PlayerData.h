#pragma once

#include <string>

namespace game {

/// The studio's counters and one-time offer flags, read and written in the stored preferences
/// at every access (nothing is cached). Flags hold 1 once the offer was shown, 0 before. A
/// missing key reads as the default given with each property. Main thread only.
class PlayerData {
public:
    PlayerData() = delete;

    /// "CurrentLevelId", default 1: + 1 at every load of a normal level that is no replay.
    static int CurrentLevelId();
    static void SetCurrentLevelId(int value);
    /// "InstertitialWatchCount" (spelled so), default 0: interstitials shown.
    static int InstertitialWatchCount();
    static void SetInstertitialWatchCount(int value);
    /// "IsNoAdsOfferShown", default 0.
    static int IsNoAdsOfferShown();
    static void SetIsNoAdsOfferShown(int value);
    /// "RewardedVideoWatchCount" (not the property's name), default 0: hints earned by
    /// rewarded video.
    static int HintRewardedVideoWatchCount();
    static void SetHintRewardedVideoWatchCount(int value);
    /// "IsHint10OfferShown", default 0.
    static int IsHint10OfferShown();
    static void SetIsHint10OfferShown(int value);
    /// "IsHint20OfferShown", default 0.
    static int IsHint20OfferShown();
    static void SetIsHint20OfferShown(int value);
    /// "IsHint50OfferShown", default 0.
    static int IsHint50OfferShown();
    static void SetIsHint50OfferShown(int value);
    /// "SpecialLevelUnlockWithRewardedCount", default 0: chapters unlocked by rewarded video.
    static int SpecialLevelUnlockWithRewardedCount();
    static void SetSpecialLevelUnlockWithRewardedCount(int value);
    /// "IsUltraPackOfferShown", default 0.
    static int IsUltraPackOfferShown();
    static void SetIsUltraPackOfferShown(int value);
    /// "PlayerPlayTime", seconds, default 0.
    static float PlayerPlayTime();
    static void SetPlayerPlayTime(float seconds);
    /// "IsSuperNoAdsPackOfferShown" (not the property's name), default 0.
    static int IsPlayTimeSuperNoAdsPackOfferShown();
    static void SetIsPlayTimeSuperNoAdsPackOfferShown(int value);
    /// "InstallTime", default empty: the JSON of the install moment.
    static std::string InstallTime();
    static void SetInstallTime(const std::string& value);
    /// "IsInstallTimeSuperNoAdsPackOfferShown", default 0.
    static int IsInstallTimeSuperNoAdsPackOfferShown();
    static void SetIsInstallTimeSuperNoAdsPackOfferShown(int value);
};

} // namespace game
