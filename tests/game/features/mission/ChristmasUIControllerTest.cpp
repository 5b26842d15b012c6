// The mission's decorations follow the UI root's scene switch.

#include "game/features/mission/ChristmasUIController.h"

#include "engine/object/SceneObject.h"
#include "tests/support/GameSceneFixture.h"

namespace {

class ChristmasUIControllerTest : public testing_support::GameSceneTest {};

TEST_F(ChristmasUIControllerTest, ShowsItsVisualExactlyWhenTheSwitchIsSetAtItsStart) {
    StartGameScene();
    for (bool isActive : {true, false}) {
        SCOPED_TRACE(isActive);
        // Set before the controller's first frame, because the switch is read when the controller
        // starts.
        Ui().isChristmasUIActive = isActive;
        auto decoration = engine::SceneObject::Create("Decoration");
        auto visual = engine::SceneObject::Create("Visual");
        // Begins in the opposite state, so the controller has to act in both rounds: it shows a
        // hidden visual and hides a shown one.
        visual->SetActive(!isActive);
        auto controller = decoration->AddComponent<game::ChristmasUIController>();
        controller->visual = visual;
        Frame();
        EXPECT_EQ(visual->ActiveSelf(), isActive);
    }
}

} // namespace
