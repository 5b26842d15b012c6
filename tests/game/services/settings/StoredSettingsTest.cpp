/*
 * Checks the names under which settings are stored and the haptics switch that uses one of them.
 * The name is the stored key, so changing it would make existing installs lose their saved choice.
 */
#include "engine/storage/StoredPreferences.h"
#include "game/services/settings/SettingsPanel.h"
#include "game/services/settings/Settings_FV.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using StoredSettingsTest = testing_support::EngineTest;

TEST_F(StoredSettingsTest, EachSettingIsStoredUnderItsMemberName) {
    EXPECT_EQ(Settings_FV::GetSettingName(SettingsType::SETTINGS_MUSIC_AUDIO_SOURCE),
              "SETTINGS_MUSIC_AUDIO_SOURCE");
    EXPECT_EQ(Settings_FV::GetSettingName(SettingsType::SETTINGS_LEVEL_AUDIO_SOURCE),
              "SETTINGS_LEVEL_AUDIO_SOURCE");
    EXPECT_EQ(Settings_FV::GetSettingName(SettingsType::SETTINGS_HAPTIC), "SETTINGS_HAPTIC");
    // The value 3 has no setting name, so the lookup answers with a fixed text.
    EXPECT_EQ(Settings_FV::GetSettingName(static_cast<SettingsType>(3)), "Not found");
}

TEST_F(StoredSettingsTest, HapticsAreOnUntilSwitchedOff) {
    EXPECT_TRUE(SettingsPanel::IsHapticEnabled()) << "a fresh install";
    SettingsPanel::SetIsHapticEnabled(false);
    // Reading with a fallback of -1 shows that 0 was really written.
    EXPECT_EQ(engine::StoredPreferences::GetInt("SETTINGS_HAPTIC", -1), 0);
    EXPECT_FALSE(SettingsPanel::IsHapticEnabled());
    SettingsPanel::SetIsHapticEnabled(true);
    EXPECT_EQ(engine::StoredPreferences::GetInt("SETTINGS_HAPTIC", -1), 1);
}

} // namespace
} // namespace game
