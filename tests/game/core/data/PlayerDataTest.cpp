#include "game/core/data/PlayerData.h"

#include "engine/storage/StoredPreferences.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace game {
namespace {

using engine::StoredPreferences;

class PlayerDataTest : public testing_support::EngineTest {};

/// One integer property: its stored key (some differ from the property's name), its default,
/// and its accessors.
struct IntRow {
    const char* property;
    const char* key;
    int defaultValue;
    std::function<int()> get;
    std::function<void(int)> set;
};

TEST_F(PlayerDataTest, IntegerPropertiesUseTheirKeysAndDefaults) {
    const IntRow rows[] = {
        {"CurrentLevelId", "CurrentLevelId", 1, PlayerData::CurrentLevelId,
         PlayerData::SetCurrentLevelId},
        {"InstertitialWatchCount", "InstertitialWatchCount", 0, PlayerData::InstertitialWatchCount,
         PlayerData::SetInstertitialWatchCount},
        {"IsNoAdsOfferShown", "IsNoAdsOfferShown", 0, PlayerData::IsNoAdsOfferShown,
         PlayerData::SetIsNoAdsOfferShown},
        {"HintRewardedVideoWatchCount", "RewardedVideoWatchCount", 0,
         PlayerData::HintRewardedVideoWatchCount, PlayerData::SetHintRewardedVideoWatchCount},
        {"IsHint10OfferShown", "IsHint10OfferShown", 0, PlayerData::IsHint10OfferShown,
         PlayerData::SetIsHint10OfferShown},
        {"IsHint20OfferShown", "IsHint20OfferShown", 0, PlayerData::IsHint20OfferShown,
         PlayerData::SetIsHint20OfferShown},
        {"IsHint50OfferShown", "IsHint50OfferShown", 0, PlayerData::IsHint50OfferShown,
         PlayerData::SetIsHint50OfferShown},
        {"SpecialLevelUnlockWithRewardedCount", "SpecialLevelUnlockWithRewardedCount", 0,
         PlayerData::SpecialLevelUnlockWithRewardedCount,
         PlayerData::SetSpecialLevelUnlockWithRewardedCount},
        {"IsUltraPackOfferShown", "IsUltraPackOfferShown", 0, PlayerData::IsUltraPackOfferShown,
         PlayerData::SetIsUltraPackOfferShown},
        {"IsPlayTimeSuperNoAdsPackOfferShown", "IsSuperNoAdsPackOfferShown", 0,
         PlayerData::IsPlayTimeSuperNoAdsPackOfferShown,
         PlayerData::SetIsPlayTimeSuperNoAdsPackOfferShown},
        {"IsInstallTimeSuperNoAdsPackOfferShown", "IsInstallTimeSuperNoAdsPackOfferShown", 0,
         PlayerData::IsInstallTimeSuperNoAdsPackOfferShown,
         PlayerData::SetIsInstallTimeSuperNoAdsPackOfferShown},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.property);
        EXPECT_EQ(row.get(), row.defaultValue);
        EXPECT_FALSE(StoredPreferences::HasKey(row.key)) << "reading stores nothing";
        row.set(7);
        EXPECT_EQ(StoredPreferences::GetInt(row.key, -1), 7);
        // Read at every access: a change made behind the property's back shows at once.
        StoredPreferences::SetInt(row.key, 1);
        EXPECT_EQ(row.get(), 1);
    }
}

TEST_F(PlayerDataTest, PlayTimeAndInstallTimeKeepTheirTypes) {
    EXPECT_FLOAT_EQ(PlayerData::PlayerPlayTime(), 0.f);
    PlayerData::SetPlayerPlayTime(125.5f);
    EXPECT_FLOAT_EQ(StoredPreferences::GetFloat("PlayerPlayTime", -1.f), 125.5f);

    EXPECT_EQ(PlayerData::InstallTime(), "");
    const std::string moment = R"({"ticks":638500000000000000})";
    PlayerData::SetInstallTime(moment);
    EXPECT_EQ(StoredPreferences::GetString("InstallTime"), moment);
    EXPECT_EQ(PlayerData::InstallTime(), moment);
}

TEST_F(PlayerDataTest, FirstLevelLoadOnAFreshInstallMovesTheIdToTwo) {
    ASSERT_EQ(PlayerData::CurrentLevelId(), 1);
    PlayerData::SetCurrentLevelId(PlayerData::CurrentLevelId() + 1);
    EXPECT_EQ(PlayerData::CurrentLevelId(), 2);
}

} // namespace
} // namespace game
