#include "engine/input/Input.h"

#include "engine/input/Camera.h"
#include "engine/input/Screen.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

namespace {

using engine::Camera;
using engine::Input;
using engine::Ref;
using engine::SceneObject;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

class InputTest : public testing_support::EngineTest {};

/// The primary finger's per-frame state.
struct FingerState {
    bool pressed = false;
    bool held = false;
    bool released = false;
    bool operator==(const FingerState&) const = default;
};

FingerState Primary() {
    return {Input::PointerPressedThisFrame(), Input::PointerHeld(),
            Input::PointerReleasedThisFrame()};
}

struct FrameStateRow {
    const char* name;
    /// The events injected before each frame, one entry per frame.
    std::vector<std::vector<engine::PointerEventKind>> frames;
    std::vector<FingerState> expected;
};

TEST_F(InputTest, EveryEventOfAFrameCounts) {
    using K = engine::PointerEventKind;
    const FrameStateRow rows[] = {
        {"press, then hold", {{K::Down}, {}}, {{true, true, false}, {false, true, false}}},
        {"press and release in one frame",
         {{K::Down, K::Up}, {}},
         {{true, false, true}, {false, false, false}}},
        {"press, then release",
         {{K::Down}, {K::Up}, {}},
         {{true, true, false}, {false, false, true}, {false, false, false}}},
        {"release and press again in one frame",
         {{K::Down}, {K::Up, K::Down}, {}},
         {{true, true, false}, {true, true, true}, {false, true, false}}},
        {"press, release and press in one frame",
         {{K::Down, K::Up, K::Down}},
         {{true, true, true}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (std::size_t frame = 0; frame < row.frames.size(); ++frame) {
            for (auto kind : row.frames[frame]) {
                if (kind == K::Down)
                    Input::InjectPointerDown(0, {10, 10});
                else
                    Input::InjectPointerUp(0, {10, 10});
            }
            Frame();
            EXPECT_EQ(Primary(), row.expected[frame]) << "frame " << frame;
        }
        if (Input::PointerHeld()) Input::InjectPointerUp(0, {10, 10});
        Frame();
        Frame();
    }
}

TEST_F(InputTest, EventsWaitForTheInputStageOfTheNextFrame) {
    Input::InjectPointerDown(0, {100, 200});
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_EQ(Input::TouchCount(), 0);
    Frame();
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), (Vector2{100, 200}));
}

TEST_F(InputTest, MovesWithinAFrameAddUp) {
    Input::InjectPointerDown(0, {100, 100});
    Frame();
    ASSERT_NE(Input::FindTouch(0), nullptr);
    EXPECT_EQ(Input::FindTouch(0)->Phase(), TouchPhase::Began);
    Input::InjectPointerMove(0, {110, 100});
    Input::InjectPointerMove(0, {130, 90});
    Frame();
    const engine::Touch* touch = Input::FindTouch(0);
    EXPECT_EQ(touch->delta, (Vector2{30, -10}));
    EXPECT_EQ(touch->position, (Vector2{130, 90}));
    EXPECT_EQ(touch->pressPosition, (Vector2{100, 100}));
    EXPECT_EQ(touch->Phase(), TouchPhase::Moved);
    Frame();
    EXPECT_EQ(Input::FindTouch(0)->Phase(), TouchPhase::Stationary);
    EXPECT_EQ(Input::FindTouch(0)->delta, Vector2{});
}

TEST_F(InputTest, FingersAreTrackedApartAndReleasedOnesCountForTheirLastFrame) {
    Input::InjectPointerDown(3, {10, 10});
    Input::InjectPointerDown(0, {20, 20});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::Touches()[0].fingerId, 3) << "in the order they went down";
    EXPECT_EQ(Input::Touches()[1].fingerId, 0);

    Input::InjectPointerUp(3, {15, 10});
    Frame();
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::FindTouch(3)->Phase(), TouchPhase::Ended);
    EXPECT_TRUE(Input::PointerReleasedThisFrame(3));
    EXPECT_TRUE(Input::PointerHeld(0));
    EXPECT_FALSE(Input::PointerReleasedThisFrame(0));

    Frame();
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::FindTouch(3), nullptr);
}

TEST_F(InputTest, PrimaryPositionStaysAfterTheRelease) {
    Input::InjectPointerDown(0, {10, 10});
    Input::InjectPointerUp(0, {40, 50});
    Input::InjectPointerDown(1, {500, 500});
    Frame();
    Frame();
    EXPECT_EQ(Input::PointerPosition(), (Vector2{40, 50})) << "other fingers do not move it";
}

TEST_F(InputTest, EventsThatDoNotFitTheFingerAreLoggedAndDropped) {
    Input::InjectPointerMove(0, {1, 1});
    Input::InjectPointerUp(0, {1, 1});
    Input::InjectPointerDown(0, {5, 5});
    Input::InjectPointerDown(0, {6, 6});
    Input::InjectPointerMove(0, {std::nanf(""), 3});
    Frame();
    EXPECT_EQ(Log().Count("Input: dropped"), 4);
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::FindTouch(0)->position, (Vector2{5, 5}));
}

TEST_F(InputTest, ScreenIsAPortraitPhoneUnlessSet) {
    EXPECT_EQ(engine::Screen::Size(), (Vector2{1080, 1920}));
    engine::Screen::SetSize({720, 1280});
    EXPECT_EQ(engine::Screen::Center(), (Vector2{360, 640}));
    engine::Screen::SetSize({0, 100});
    EXPECT_EQ(engine::Screen::Size(), (Vector2{720, 1280}));
    EXPECT_EQ(Log().Count("Screen size"), 1);
}

// Cameras.

Ref<Camera> MakeCamera(const std::string& name, Vector3 position = {}, bool tagMain = false) {
    auto object = SceneObject::Create(name);
    object->GetTransform()->SetPosition(position);
    if (tagMain) object->SetTag("MainCamera");
    return object->AddComponent<Camera>();
}

TEST_F(InputTest, CameraMapsTheScreenToTheWorld) {
    struct Row {
        const char* name;
        Vector3 cameraPosition;
        float orthographicSize;
        Vector3 screen;
        Vector3 world;
    };
    const Row rows[] = {
        {"centre on the camera", {}, 0, {540, 960, 0}, {0, 0, 0}},
        {"bottom-left corner", {}, 0, {0, 0, 0}, {-540, -960, 0}},
        {"one unit per pixel", {}, 0, {640, 1010, 0}, {100, 50, 0}},
        {"camera moved", {200, -100, -10}, 0, {540, 960, 10}, {200, -100, 0}},
        {"zoomed in twice", {}, 480, {740, 960, 0}, {100, 0, 0}},
        {"zoomed out, moved", {50, 50, 0}, 1920, {640, 860, 0}, {250, -150, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto camera = MakeCamera("Camera", row.cameraPosition);
        camera->SetOrthographicSize(row.orthographicSize);
        EXPECT_EQ(camera->ScreenToWorldPoint(row.screen), row.world);
        EXPECT_EQ(camera->WorldToScreenPoint(row.world), row.screen);
        engine::Destroy(camera->GetSceneObject());
        Frame();
    }
}

TEST_F(InputTest, ScreenOverlayMapsWithoutACamera) {
    EXPECT_EQ(Camera::ScreenToWorld(nullptr, {540, 1000, 3}), (Vector3{0, 40, 3}));
    engine::Screen::SetSize({1000, 1000});
    EXPECT_EQ(Camera::WorldToScreen(nullptr, {0, 0, 0}), (Vector3{500, 500, 0}));
}

TEST_F(InputTest, UnsetCameraSizeFollowsTheScreen) {
    auto camera = MakeCamera("Camera");
    EXPECT_EQ(camera->OrthographicSize(), 960.f);
    engine::Screen::SetSize({1080, 2340});
    EXPECT_EQ(camera->OrthographicSize(), 1170.f);
    EXPECT_EQ(camera->ScreenToWorldPoint({540, 0, 0}), (Vector3{0, -1170, 0}));
}

TEST_F(InputTest, MainCameraIsTheTaggedOneElseTheFirstLive) {
    EXPECT_FALSE(Camera::Main()) << "no camera";
    auto first = MakeCamera("First");
    auto second = MakeCamera("Second");
    EXPECT_EQ(Camera::Main(), first);
    auto tagged = MakeCamera("Tagged", {}, true);
    EXPECT_EQ(Camera::Main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), first);
    first->GetSceneObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), second);
    engine::Destroy(second->GetSceneObject());
    Frame();
    EXPECT_FALSE(Camera::Main());
}

} // namespace
