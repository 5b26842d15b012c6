/*
 * Builds a haptics switch by hand in a running scene and checks its look, its stored setting and
 * the slide of its knob. The stored state is applied when the object becomes active, so a test
 * that needs a certain state stores it before Build().
 */
#include "game/services/settings/ToggleSettingsComponent.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Image.h"
#include "game/services/settings/SettingsPanel.h"
#include "tests/support/GameSceneFixture.h"

#include <gtest/gtest.h>

namespace {

/// A haptics switch built beside the started game scene: a knob, its two holders and the two
/// state objects.
class AnimatedSwitch : public testing_support::GameSceneTest {
protected:
    void Build() {
        StartGameScene();
        auto root = engine::SceneObject::Create("HapticSwitch");
        // The root stays inactive while the component is added and its fields are filled.
        // Activating it at the end lets the switch be enabled with everything in place.
        root->SetActive(false);
        auto child = [&](const char* name) {
            return engine::SceneObject::Create(name, root->GetTransform());
        };
        auto knob = child("Knob");
        auto on = child("On");
        auto off = child("Off");
        // The holders stand at 60 and -60, so a knob moved from one to the other has 120 units to
        // slide.
        on->GetTransform()->SetLocalPosition({60, 0, 0});
        off->GetTransform()->SetLocalPosition({-60, 0, 0});
        onObject = child("OnLabel");
        offObject = child("OffLabel");
        sw = root->AddComponent<game::ToggleSettingsComponent>();
        sw->settingsType = game::SettingsType::SETTINGS_HAPTIC;
        sw->toggle = knob->GetTransform();
        sw->on = on->GetTransform();
        sw->off = off->GetTransform();
        sw->onObject = onObject;
        sw->offObject = offObject;
        sw->ballImage = knob->AddComponent<engine::Image>();
        sw->onBallImage = {.name = "BallOn"};
        sw->offBallImage = {.name = "BallOff"};
        root->SetActive(true);
    }
    // True when label, sprite and parent all agree on the on state. A false result therefore means
    // that at least one of them differs.
    bool ShowsOn() {
        return onObject->ActiveSelf() && !offObject->ActiveSelf() &&
               sw->ballImage->GetSprite().name == "BallOn" &&
               sw->toggle->Parent().Get() == sw->on.Get();
    }

    engine::Ref<game::ToggleSettingsComponent> sw;
    engine::Ref<engine::SceneObject> onObject;
    engine::Ref<engine::SceneObject> offObject;
};

TEST_F(AnimatedSwitch, ShowsTheStoredStateAtOnceWhenEnabled) {
    game::SettingsPanel::SetIsHapticEnabled(true);
    Build();
    EXPECT_TRUE(ShowsOn());
    // The knob's position is relative to its holder, so 0 without running a frame means it was
    // placed there and not slid.
    EXPECT_EQ(sw->toggle->LocalPosition().x, 0.f);
}

TEST_F(AnimatedSwitch, TwoQuickClicksChangeTheSettingOnce) {
    Build();
    // The setting starts on. The first click turns it off and the second falls into the slide and
    // is ignored; had both counted, haptics would be on again.
    sw->Click();
    sw->Click();
    EXPECT_FALSE(game::SettingsPanel::IsHapticEnabled());
    EXPECT_FALSE(ShowsOn());
    // Lets the slide finish, so that the next click is accepted.
    RunFor(0.3f);
    EXPECT_NEAR(sw->toggle->LocalPosition().x, 0.f, 1e-3f) << "the knob slid into its holder";
    sw->Click();
    EXPECT_TRUE(game::SettingsPanel::IsHapticEnabled()) << "after the slide a click counts";
}

} // namespace
