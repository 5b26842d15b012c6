#include "game/core/data/PlayerData.h"

#include "engine/storage/StoredPreferences.h"

namespace game {

using engine::StoredPreferences;

int PlayerData::CurrentLevelId() {
    return StoredPreferences::GetInt("CurrentLevelId", 1);
}
void PlayerData::SetCurrentLevelId(int value) {
    StoredPreferences::SetInt("CurrentLevelId", value);
}

int PlayerData::InstertitialWatchCount() {
    return StoredPreferences::GetInt("InstertitialWatchCount", 0);
}
void PlayerData::SetInstertitialWatchCount(int value) {
    StoredPreferences::SetInt("InstertitialWatchCount", value);
}

int PlayerData::IsNoAdsOfferShown() {
    return StoredPreferences::GetInt("IsNoAdsOfferShown", 0);
}
void PlayerData::SetIsNoAdsOfferShown(int value) {
    StoredPreferences::SetInt("IsNoAdsOfferShown", value);
}

int PlayerData::HintRewardedVideoWatchCount() {
    return StoredPreferences::GetInt("RewardedVideoWatchCount", 0);
}
void PlayerData::SetHintRewardedVideoWatchCount(int value) {
    StoredPreferences::SetInt("RewardedVideoWatchCount", value);
}

int PlayerData::IsHint10OfferShown() {
    return StoredPreferences::GetInt("IsHint10OfferShown", 0);
}
void PlayerData::SetIsHint10OfferShown(int value) {
    StoredPreferences::SetInt("IsHint10OfferShown", value);
}

int PlayerData::IsHint20OfferShown() {
    return StoredPreferences::GetInt("IsHint20OfferShown", 0);
}
void PlayerData::SetIsHint20OfferShown(int value) {
    StoredPreferences::SetInt("IsHint20OfferShown", value);
}

int PlayerData::IsHint50OfferShown() {
    return StoredPreferences::GetInt("IsHint50OfferShown", 0);
}
void PlayerData::SetIsHint50OfferShown(int value) {
    StoredPreferences::SetInt("IsHint50OfferShown", value);
}

int PlayerData::SpecialLevelUnlockWithRewardedCount() {
    return StoredPreferences::GetInt("SpecialLevelUnlockWithRewardedCount", 0);
}
void PlayerData::SetSpecialLevelUnlockWithRewardedCount(int value) {
    StoredPreferences::SetInt("SpecialLevelUnlockWithRewardedCount", value);
}

int PlayerData::IsUltraPackOfferShown() {
    return StoredPreferences::GetInt("IsUltraPackOfferShown", 0);
}
void PlayerData::SetIsUltraPackOfferShown(int value) {
    StoredPreferences::SetInt("IsUltraPackOfferShown", value);
}

float PlayerData::PlayerPlayTime() {
    return StoredPreferences::GetFloat("PlayerPlayTime", 0.f);
}
void PlayerData::SetPlayerPlayTime(float seconds) {
    StoredPreferences::SetFloat("PlayerPlayTime", seconds);
}

int PlayerData::IsPlayTimeSuperNoAdsPackOfferShown() {
    return StoredPreferences::GetInt("IsSuperNoAdsPackOfferShown", 0);
}
void PlayerData::SetIsPlayTimeSuperNoAdsPackOfferShown(int value) {
    StoredPreferences::SetInt("IsSuperNoAdsPackOfferShown", value);
}

std::string PlayerData::InstallTime() {
    return StoredPreferences::GetString("InstallTime", "");
}
void PlayerData::SetInstallTime(const std::string& value) {
    StoredPreferences::SetString("InstallTime", value);
}

int PlayerData::IsInstallTimeSuperNoAdsPackOfferShown() {
    return StoredPreferences::GetInt("IsInstallTimeSuperNoAdsPackOfferShown", 0);
}
void PlayerData::SetIsInstallTimeSuperNoAdsPackOfferShown(int value) {
    StoredPreferences::SetInt("IsInstallTimeSuperNoAdsPackOfferShown", value);
}

} // namespace game
