#include "game/core/ui/ImprovedScrollRect.h"

#include "engine/application/Application.h"
#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class MultiFingerScroll : public testing_support::EngineTest {
protected:
    engine::PointerEventData Finger(int id, engine::Vector2 position) {
        engine::PointerEventData data;
        data.fingerId = id;
        data.position = position;
        return data;
    }
    void Down(int id, engine::Vector2 position) {
        engine::Input::InjectPointerDown(id, position);
        Frame();
        auto data = Finger(id, position);
        view->OnBeginDrag(data);
    }
    void Move(int id, engine::Vector2 position) {
        auto data = Finger(id, position);
        view->OnDrag(data);
    }
    void Up(int id, engine::Vector2 position) {
        engine::Input::InjectPointerUp(id, position);
        Frame();
        auto data = Finger(id, position);
        view->OnEndDrag(data);
    }

    engine::Ref<game::ImprovedScrollRect> view =
        engine::SceneObject::Create("List")->AddComponent<game::ImprovedScrollRect>();
};

TEST_F(MultiFingerScroll, FingersMoveOneCombinedPointerUntilTheLastOneLifts) {
    Down(0, {100, 100});
    EXPECT_TRUE(view->IsScrolling());
    EXPECT_EQ(view->ScrollingOffset(), (engine::Vector2{100, 100}));
    Down(1, {300, 100});
    Move(0, {100, 120});
    Move(1, {300, 120});
    EXPECT_EQ(view->ScrollingOffset(), (engine::Vector2{100, 140}))
        << "two fingers moving alike scroll twice as far";
    Up(0, {100, 120});
    EXPECT_TRUE(view->IsScrolling()) << "lifting the first finger keeps the drag";
    Up(1, {300, 120});
    EXPECT_FALSE(view->IsScrolling());
    EXPECT_EQ(view->ScrollingOffset(), (engine::Vector2{0, 0}));
    EXPECT_EQ(view->ActiveTouchCount(), 0u);
}

TEST_F(MultiFingerScroll, AMoveOfAnUnknownFingerIsIgnored) {
    Down(0, {100, 100});
    Move(3, {500, 500});
    EXPECT_EQ(view->ScrollingOffset(), (engine::Vector2{100, 100}));
}

TEST_F(MultiFingerScroll, DisablingEndsTheDragButKeepsTheFingers) {
    Down(0, {100, 100});
    view->SetEnabled(false);
    EXPECT_FALSE(view->IsScrolling());
    EXPECT_EQ(view->ScrollingOffset(), (engine::Vector2{0, 0}));
    EXPECT_EQ(view->ActiveTouchCount(), 1u);
}

TEST_F(MultiFingerScroll, OnOtherDevicesThanHandheldOrDesktopDragsDoNothing) {
    auto facts = engine::Application::Facts();
    facts.deviceType = engine::DeviceType::Other;
    engine::Application::Reset(facts);
    Down(0, {100, 100});
    EXPECT_FALSE(view->IsScrolling());
    EXPECT_EQ(view->ActiveTouchCount(), 0u);
    facts.deviceType = engine::DeviceType::Handheld;
    engine::Application::Reset(facts);
}

} // namespace
