#include "game/core/InputManager.h"

#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

class PointerHub : public testing_support::EngineTest {
protected:
    void SetUp() override {
        camera = engine::SceneObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        input = engine::SceneObject::Create("InputManager")->AddComponent<game::InputManager>();
        input->OnPointerDown.Subscribe([this] { events.emplace_back("down"); });
        input->OnPointerUp.Subscribe([this] { events.emplace_back("up"); });
        input->OnDrag.Subscribe([this] { ++drags; });
    }

    engine::Ref<engine::SceneObject> camera;
    engine::Ref<game::InputManager> input;
    std::vector<std::string> events;
    int drags = 0;
};

TEST_F(PointerHub, APressAndAReleaseInTheSameFrameGiveOnlyThePress) {
    engine::Input::InjectPointerDown(0, {10, 10});
    engine::Input::InjectPointerUp(0, {10, 10});
    Frame();
    EXPECT_THAT(events, ElementsAre("down"));
    EXPECT_TRUE(input->IsFingerDown);
    Frame();
    EXPECT_TRUE(input->IsFingerDown) << "the finger counts as down until a release is seen";

    engine::Input::InjectPointerDown(0, {10, 10});
    Frame();
    engine::Input::InjectPointerUp(0, {10, 10});
    Frame();
    EXPECT_THAT(events, ElementsAre("down", "down", "up"));
    EXPECT_FALSE(input->IsFingerDown);
}

TEST_F(PointerHub, PressListenersReadThePositionOfTheLastFrameTheFingerWasDown) {
    const engine::Vector3 origin = camera->GetTransform()->Position();
    std::vector<engine::Vector3> seen;
    input->OnPointerDown.Subscribe([&] { seen.push_back(input->PointerPosition({})); });
    auto screenCentre = engine::Camera::Main()->WorldToScreenPoint(origin).XY();
    engine::Input::InjectPointerDown(0, screenCentre + engine::Vector2{30, 40});
    Frame();
    engine::Input::InjectPointerUp(0, screenCentre + engine::Vector2{30, 40});
    Frame();
    engine::Input::InjectPointerDown(0, screenCentre);
    Frame();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], engine::Vector3(0, 0, 0)) << "nothing was stored before the first press";
    EXPECT_NEAR(seen[1].x, origin.x + 30, 1e-3);
    EXPECT_NEAR(seen[1].y, origin.y + 40, 1e-3);
    EXPECT_NEAR(input->PointerPosition({}).x, origin.x, 1e-3);
}

TEST_F(PointerHub, PointerPositionAddsTheOffsetAndAlwaysHasZeroDepth) {
    camera->GetTransform()->SetPosition({0, 0, -10});
    auto screen = engine::Camera::Main()->WorldToScreenPoint({5, 6, 0}).XY();
    engine::Input::InjectPointerDown(0, screen);
    Frame();
    auto position = input->PointerPosition(game::V2(2.f, -3.f));
    EXPECT_NEAR(position.x, 7, 1e-3);
    EXPECT_NEAR(position.y, 3, 1e-3);
    EXPECT_EQ(position.z, 0.f);
}

TEST_F(PointerHub, DragIsRaisedOncePerPhysicsStepWhileTheFingerIsDown) {
    RunFor(0.2f);
    EXPECT_EQ(drags, 0);
    engine::Input::InjectPointerDown(0, {10, 10});
    Frame();
    drags = 0;
    RunFor(0.5f);
    EXPECT_NEAR(drags, 25, 1);
    engine::Input::InjectPointerUp(0, {10, 10});
    Frame();
    drags = 0;
    RunFor(0.2f);
    EXPECT_EQ(drags, 0);
}

TEST_F(PointerHub, WithoutAMainCameraTheFrameIsIgnored) {
    engine::Destroy(camera);
    Frame();
    engine::Input::InjectPointerDown(0, {10, 10});
    Frame();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(input->IsFingerDown);
    EXPECT_EQ(input->PointerPosition({}), engine::Vector3(0, 0, 0));
}

} // namespace
