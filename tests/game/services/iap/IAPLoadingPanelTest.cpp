/*
 * Checks that a loading icon turns while its panel is shown and is upright and still after hiding.
 * The fixture builds the panel by hand, with the icon under a sub-object, and the test steps time
 * and samples the icon's angle.
 */
#include "game/services/iap/IAPLoadingPanel.h"

#include "engine/math/Quaternion.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/TweenRunner.h"
#include "tests/support/GameSceneFixture.h"

#include <gtest/gtest.h>

namespace {

class IAPLoadingPanelTest : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        StartGameScene();
        auto object = engine::SceneObject::Create("Spinner");
        auto subMain = engine::SceneObject::Create("SubMain", object->GetTransform());
        panel = object->AddComponent<game::IAPLoadingPanel>();
        panel->SubMain = subMain->AddComponent<game::CustomBehaviour>();
        panel->loadingIcon = engine::SceneObject::Create("Icon", subMain->GetTransform())
                                 ->AddComponent<engine::Image>();
        // Comes after the sub-object and icon are assigned, so initialization sees a complete
        // panel.
        panel->InitializePanel(Root().Self<game::GameManager>());
    }
    float IconAngle() const { return panel->loadingIcon->GetTransform()->LocalEulerAngles().z; }
    bool Spinning() const {
        // The panel's address serves as the tween id, so tweens of other objects don't count.
        return engine::TweenRunner::Current().IsTweeningId(engine::TweenId(panel.Get()));
    }

    engine::Ref<game::IAPLoadingPanel> panel;
};

TEST_F(IAPLoadingPanelTest, TheIconSpinsWhileShownAndStandsStraightOnceHidden) {
    panel->ShowPanel();
    EXPECT_TRUE(panel->IsShown());
    RunFor(0.25f);
    EXPECT_TRUE(Spinning());
    const float first = IconAngle();
    EXPECT_NE(first, 0.f);
    RunFor(0.05f);
    EXPECT_NE(IconAngle(), first) << "each turn adds to the last";

    panel->HidePanel();
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(Spinning());
    EXPECT_EQ(panel->loadingIcon->GetTransform()->LocalRotation(), engine::Quaternion::Identity());
    // More time passes after hiding, because a leftover tween would turn the icon away from
    // identity again.
    RunFor(0.25f);
    EXPECT_EQ(panel->loadingIcon->GetTransform()->LocalRotation(), engine::Quaternion::Identity());
}

} // namespace
