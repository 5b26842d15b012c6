/*
 * Operates the settings panel of a started game scene and checks its effects in three places: the
 * stored settings, the other screens and managers, and the click names reported to the tracker.
 * Start() has to run before the panel is touched, since it also connects the two recorders. The
 * drop-down moves over time, so its final positions are read after the scene has run for a second.
 */
#include "game/services/settings/SettingsPanel.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/ui/CustomButton.h"
#include "game/core/ui/CustomSetting.h"
#include "game/core/ui/UIManager.h"
#include "game/services/language/LanguagesPanel.h"
#include "game/services/tracking/UIClickEventsTracker.h"
#include "tests/support/GameSceneFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using game::PopupType;
using testing::ElementsAre;

/// The shipped game scene started; `clicks` keeps the click events the panel reported.
class SettingsPanelTest : public testing_support::GameSceneTest {
protected:
    // The recorders are subscribed after the scene has started, so clicks and popups hold what the
    // test itself causes and nothing raised during start-up.
    void Start() {
        StartGameScene();
        Root().uiClickEventsTracker->onUIElementClicked.Subscribe(
            [this](const std::string& name) { clicks.push_back(name); });
        Hub().OnShowPopup.Subscribe([this](PopupType type) { popups.push_back(type); });
    }
    game::SettingsPanel& Panel() { return *Ui().SettingsPanel; }
    // Calls the button's click handler directly with an empty pointer event, so no screen position
    // is involved.
    static void Press(const engine::Ref<game::CustomButton>& button) {
        engine::PointerEventData data;
        button->OnPointerClick(data);
    }

    std::vector<std::string> clicks;
    std::vector<PopupType> popups;
};

TEST_F(SettingsPanelTest, AFreshInstallHasEverySettingOnAndTheSwitchesShowIt) {
    Start();
    EXPECT_TRUE(game::SettingsPanel::IsHapticEnabled());
    for (const auto& row : {Panel().MusicSetting, Panel().LevelAudioSetting, Panel().HapticSetting})
        EXPECT_TRUE(row->IsToggleEnabled) << row->GetSceneObject()->Name();
    // The consent button is hidden when no consent is required, as in this scene.
    EXPECT_FALSE(Panel().cmpButton->ActiveSelf()) << "no consent required here";
}

TEST_F(SettingsPanelTest, FlippingTheSwitchesStoresTheSettingsAndReportsTheClicks) {
    Start();
    Panel().HapticSetting->Click();
    EXPECT_FALSE(game::SettingsPanel::IsHapticEnabled());
    // The fallback of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(engine::StoredPreferences::GetInt("SETTINGS_HAPTIC", -1), 0);
    Panel().MusicSetting->Click();
    EXPECT_FALSE(Root().AudioManager->IsMusicAudioSourceEnabled());
    Panel().LevelAudioSetting->Click();
    EXPECT_FALSE(Root().AudioManager->IsLevelAudioSourceEnabled());
    EXPECT_THAT(clicks,
                ElementsAre("HapticButtonClick", "MusicButtonClick", "LevelAudioButtonClick"));
}

TEST_F(SettingsPanelTest, TheButtonsOpenTheirScreens) {
    Start();
    Press(Panel().SettingsKeyBtn);
    EXPECT_THAT(popups, ElementsAre(PopupType::Settings));
    Press(Panel().LanguageMenuBtn);
    EXPECT_TRUE(Ui().LanguagesPanel->IsShown());
    Press(Panel().privacyPolicyButton->GetComponent<game::CustomButton>());
    // The first press, on the settings key button, shows up as a popup request and leaves no click
    // name; the other two are reported in order.
    EXPECT_THAT(clicks, ElementsAre("LanguageButtonClick", "PrivacyPolicyButtonClick"));
}

TEST_F(SettingsPanelTest, TheDropDownSlidesOpenPlacesTheStoreButtonAndClosesOnReset) {
    Start();
    Panel().ClickSettingsBtn();
    EXPECT_TRUE(Panel()._isDown);
    // Checked before any frame runs: the group becomes transparent in the same call that opens the
    // drop-down.
    EXPECT_EQ(Panel().canvasGroup->Alpha(), 0.f) << "hidden while the buttons move";
    // One second is long enough for the slide to end, after which the main transform rests at y 0
    // and the group is opaque again.
    RunFor(1.f);
    EXPECT_EQ(Panel().BtnMain->LocalPosition().y, 0.f);
    EXPECT_EQ(Panel().canvasGroup->Alpha(), 1.f);
    // The store button follows the menu. While it is open the button sits 250 below the language
    // button; once closed it sits 200 below the settings button.
    const float languageY = Panel().LanguageMenuBtn->GetSceneObject()->GetTransform()->Position().y;
    EXPECT_FLOAT_EQ(Panel().OpenStoreBtn->GetSceneObject()->GetTransform()->Position().y,
                    languageY - 250.f);
    EXPECT_THAT(clicks, ElementsAre("SettingsButtonClick"));

    // Closes the drop-down through the hub and not through a click. The open flag drops at once,
    // while the store button's place is read after the slide.
    Hub().ResetScreen();
    EXPECT_FALSE(Panel()._isDown);
    RunFor(1.f);
    const float settingsY = Panel().SettingsKeyBtn->GetSceneObject()->GetTransform()->Position().y;
    EXPECT_FLOAT_EQ(Panel().OpenStoreBtn->GetSceneObject()->GetTransform()->Position().y,
                    settingsY - 200.f);
    EXPECT_THAT(clicks, ElementsAre("SettingsButtonClick")) << "closing reports nothing";
}

} // namespace
