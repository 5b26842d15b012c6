#include "engine/extras/touch/TouchGestures.h"

#include "engine/extras/touch/FingerFilter.h"
#include "engine/input/Camera.h"
#include "tests/engine/ui/UiFixture.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

using engine::FingerFilter;
using engine::Touch;
using engine::TouchGestures;
using namespace ui_testing;

std::vector<int> Ids(const std::vector<Touch>& fingers) {
    std::vector<int> ids;
    for (const Touch& finger : fingers) ids.push_back(finger.fingerId);
    return ids;
}

/// A UI panel in the middle of the screen, the world around it.
class TouchGesturesTest : public UiTest {
protected:
    Ref<SceneObject> canvas = MakeCanvas("Canvas");
    Ref<SceneObject> panel = MakeImage("Panel", canvas, {}, {200, 200});
};

TEST_F(TouchGesturesTest, TheFilterDropsFingersThatStartedOverUi) {
    FingerFilter filter;
    Press({}, 0);        // on the panel
    Press({0, 500}, 1);  // beside it
    Press({0, -500}, 2); // beside it, then onto it
    Frame();
    MoveTo({0, 300}, 0); // off the panel: it still started over it
    MoveTo({0, 520}, 1);
    MoveTo({0, 20}, 2);
    Frame();
    EXPECT_THAT(Ids(filter.UpdateFingers()), testing::ElementsAre(1, 2));
    EXPECT_TRUE(FingerFilter::StartedOverUi(0));

    FingerFilter everyFinger({.ignoreStartedOverUi = false});
    EXPECT_THAT(Ids(everyFinger.UpdateFingers()), testing::ElementsAre(0, 1, 2));
}

TEST_F(TouchGesturesTest, TheScreenDeltaIsTheAverageMovementOfTheFilteredFingers) {
    FingerFilter filter;
    EXPECT_EQ(TouchGestures::ScreenDelta(filter.UpdateFingers()), (Vector2{}));
    Press({}, 0);
    Press({-400, 400}, 1);
    Press({400, 400}, 2);
    Frame();
    MoveTo({500, 500}, 0); // over the UI at its press: left out
    MoveTo({-390, 400}, 1);
    MoveTo({430, 420}, 2);
    Frame();
    EXPECT_EQ(TouchGestures::ScreenDelta(filter.UpdateFingers()), (Vector2{20, 10}));
    Frame();
    EXPECT_EQ(TouchGestures::ScreenDelta(filter.UpdateFingers()), (Vector2{}))
        << "fingers that stayed still";

    Release({-380, 400}, 1);
    MoveTo({440, 440}, 2);
    Frame();
    EXPECT_EQ(TouchGestures::ScreenDelta(filter.UpdateFingers()), (Vector2{10, 10}))
        << "a finger lifted in this frame counts with its last movement";
    FingerFilter heldOnly({.ignoreReleased = true});
    EXPECT_EQ(TouchGestures::ScreenDelta(heldOnly.UpdateFingers()), (Vector2{10, 20}));
}

TEST_F(TouchGesturesTest, TheWorldDeltaIsSeenThroughTheCamera) {
    FingerFilter filter;
    Press({300, 300}, 0);
    Frame();
    MoveTo({340, 280}, 0);
    Frame();
    const auto& fingers = filter.UpdateFingers();
    EXPECT_EQ(TouchGestures::WorldDelta(fingers), (Vector2{40, -20})) << "no camera: the overlay";
    auto camera = SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(1920.f);
    EXPECT_EQ(TouchGestures::WorldDelta(fingers), (Vector2{80, -40}));
}

TEST_F(TouchGesturesTest, AFilterBindsFromAnAsset) {
    FingerFilter filter;
    engine::BindContext context("test/level", [](std::string_view) { return nullptr; });
    ASSERT_TRUE(engine::FieldCodec<FingerFilter>::Read(
        nlohmann::json::parse(R"({"ignoreStartedOverUi": false})"), filter, context));
    Press({}, 0);
    Frame();
    EXPECT_THAT(Ids(filter.UpdateFingers()), testing::ElementsAre(0));
}

} // namespace
