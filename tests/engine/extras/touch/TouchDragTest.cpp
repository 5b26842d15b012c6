#include "engine/extras/touch/TouchDrag.h"

#include "engine/assets/AssetInstantiator.h"
#include "engine/input/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::TouchDrag;
using engine::Vector3;
using testing::ElementsAre;
using namespace ui_testing;

/// Notes each trigger its object's collider starts touching.
class TouchNotes : public engine::Component {
public:
    explicit TouchNotes(std::vector<std::string>* journal) : journal_(journal) {}

protected:
    void OnTriggerEnter(const Ref<engine::Collider>& other) override {
        journal_->push_back(GetSceneObject()->Name() + " touches " +
                            other->GetSceneObject()->Name());
    }

private:
    std::vector<std::string>* journal_;
};

/// Draggable images on a screen-overlay canvas; their begin and end events go to the journal.
class TouchDragTest : public UiTest {
protected:
    Ref<SceneObject> canvas = MakeCanvas("Canvas");

    Ref<TouchDrag> Draggable(const std::string& name, Vector2 center) {
        return Listen(MakeImage(name, canvas, center)->AddComponent<TouchDrag>());
    }
    Ref<TouchDrag> Listen(Ref<TouchDrag> drag) {
        std::string name = drag->GetSceneObject()->Name();
        drag->Began().Subscribe([this, name](const auto&) { journal.push_back(name + ".began"); });
        drag->Ended().Subscribe([this, name](const auto&) { journal.push_back(name + ".ended"); });
        return drag;
    }
    static Vector2 At(const Ref<TouchDrag>& drag) { return drag->GetTransform()->Position().XY(); }
    /// Presses at `from` and moves to `to` in two frames, leaving the finger down.
    void Grab(Vector2 from, Vector2 to, int finger = engine::kPrimaryFinger) {
        Press(from, finger);
        Frame();
        MoveTo(Vector2::Lerp(from, to, 0.5f), finger);
        Frame();
        MoveTo(to, finger);
        Frame();
    }
};

TEST_F(TouchDragTest, DragsAUiItemOntoATargetColliderKeepingTheGrabOffset) {
    auto item = Draggable("Item", {-300, -600});
    item->GetTransform()->SetPosition({-300, -600, 3});
    auto extras = SceneObject::Create("Extras", item->GetTransform());
    extras->AddComponent<engine::BoxCollider>(
        engine::BoxCollider::Definition{.size = {80, 80}, .isTrigger = true});
    extras->AddComponent<TouchNotes>(&journal);
    auto target = SceneObject::Create("Target");
    target->GetTransform()->SetPosition({300, 200, 0});
    target->AddComponent<engine::BoxCollider>();

    Grab({-290, -590}, {310, 210});
    EXPECT_EQ(item->GetTransform()->Position(), (Vector3{300, 200, 3}));
    EXPECT_TRUE(item->IsDragging());
    EXPECT_FALSE(TouchDrag::CanDrag());
    RunFor(0.05f);
    Release({310, 210});
    Frame();
    EXPECT_THAT(journal, ElementsAre("Item.began", "Extras touches Target", "Item.ended"));
    EXPECT_FALSE(item->IsDragging());
    EXPECT_TRUE(TouchDrag::CanDrag());
}

TEST_F(TouchDragTest, DragsAWorldObjectHitThroughItsColliderAsTheMainCameraSeesIt) {
    auto camera = SceneObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->GetTransform()->SetPosition({50, 0, -10});
    // Half a world unit per reference pixel.
    camera->AddComponent<engine::Camera>()->SetOrthographicSize(480.f);
    auto crate = SceneObject::Create("Crate");
    crate->GetTransform()->SetPosition({100, 100, 0});
    crate->AddComponent<engine::BoxCollider>();
    auto drag = Listen(crate->AddComponent<TouchDrag>());
    auto screen = [](Vector2 world) {
        return engine::Camera::Main()->WorldToScreenPoint(Vector3(world)).XY();
    };

    engine::Input::InjectPointerDown(0, screen({110, 90}));
    Frame();
    engine::Input::InjectPointerMove(0, screen({210, 0}));
    Frame();
    engine::Input::InjectPointerMove(0, screen({310, -110}));
    Frame();
    EXPECT_EQ(At(drag), (Vector2{300, -100}));
    engine::Input::InjectPointerUp(0, screen({310, -110}));
    Frame();
    EXPECT_THAT(journal, ElementsAre("Crate.began", "Crate.ended"));
}

TEST_F(TouchDragTest, AReleaseAfterADragGivesNoClick) {
    auto item = Draggable("Item", {});
    int clicks = 0;
    item->GetSceneObject()->AddComponent<engine::Button>()->Clicked().Subscribe([&] { ++clicks; });
    Tap({});
    EXPECT_EQ(clicks, 1);
    Grab({}, {0, 80});
    Release({0, 80});
    Frame();
    EXPECT_EQ(At(item), (Vector2{0, 80}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchDragTest, ADisabledDragTakesNoEventsAndLeavesTheFlag) {
    auto item = Draggable("Item", {});
    item->SetEnabled(false);
    Grab({}, {0, 80});
    Release({0, 80});
    Frame();
    EXPECT_EQ(At(item), (Vector2{}));
    EXPECT_TRUE(TouchDrag::CanDrag());
    item->SetEnabled(true);
    Grab({}, {0, 80});
    EXPECT_EQ(At(item), (Vector2{0, 80}));
}

// A second finger while the first drags.

struct SecondFingerRow {
    const char* name;
    /// The second finger presses the item the first one drags, else another item.
    bool onTheDraggedItem;
};

void PrintTo(const SecondFingerRow& row, std::ostream* out) {
    *out << row.name;
}

class SecondFinger : public TouchDragTest, public testing::WithParamInterface<SecondFingerRow> {};

TEST_P(SecondFinger, CannotStartADragWhileOneIsDragging) {
    auto first = Draggable("First", {-200, 0});
    auto other = Draggable("Other", {200, 0});
    Grab({-200, 0}, {-200, 100}, 0);
    Vector2 secondPress = GetParam().onTheDraggedItem ? Vector2{-200, 100} : Vector2{200, 0};
    auto pressed = GetParam().onTheDraggedItem ? first : other;
    Vector2 before = At(pressed);

    Grab(secondPress, secondPress + Vector2{0, -150}, 1);
    EXPECT_EQ(At(pressed), before);
    EXPECT_EQ(first->DraggingFinger(), 0);
    EXPECT_FALSE(TouchDrag::CanDrag());

    Release({-200, 100}, 0);
    Frame();
    EXPECT_TRUE(TouchDrag::CanDrag());
    MoveTo(secondPress + Vector2{0, -300}, 1);
    Frame();
    EXPECT_EQ(At(pressed), before) << "a refused finger moves nothing until pressed again";
    Release(secondPress + Vector2{0, -300}, 1);
    Frame();
    EXPECT_THAT(journal, ElementsAre("First.began", "First.ended"));

    Grab(before, before + Vector2{0, -150}, 1);
    EXPECT_EQ(At(pressed), (before + Vector2{0, -150}));
}

INSTANTIATE_TEST_SUITE_P(TouchDrag, SecondFinger,
                         testing::Values(SecondFingerRow{"OnAnotherItem", false},
                                         SecondFingerRow{"OnTheDraggedItem", true}),
                         [](const auto& row) { return std::string(row.param.name); });

// Taking a dragged object away mid-drag.

struct TakeAwayRow {
    const char* name;
    std::function<void(const Ref<TouchDrag>&)> takeAway;
};

void PrintTo(const TakeAwayRow& row, std::ostream* out) {
    *out << row.name;
}

class TakeAway : public TouchDragTest, public testing::WithParamInterface<TakeAwayRow> {};

TEST_P(TakeAway, EndsTheDragAndLetsTheNextItemBeDragged) {
    auto first = Draggable("First", {-200, 0});
    auto next = Draggable("Next", {200, 0});
    Grab({-200, 0}, {-200, 100}, 0);
    GetParam().takeAway(first);
    Frame();
    EXPECT_TRUE(TouchDrag::CanDrag());
    EXPECT_FALSE(first->IsDragging());

    Grab({200, 0}, {200, -100}, 1);
    EXPECT_EQ(At(next), (Vector2{200, -100}));
    MoveTo({-200, 300}, 0);
    Release({-200, 300}, 0);
    Frame();
    EXPECT_THAT(journal, ElementsAre("First.began", "First.ended", "Next.began"));
    EXPECT_EQ(Log().Count(engine::LogSeverity::Error), 0);
    if (first) {
        EXPECT_EQ(At(first), (Vector2{-200, 100})) << "the first finger moves nothing any more";
    }
}

INSTANTIATE_TEST_SUITE_P(
    TouchDrag, TakeAway,
    testing::Values(TakeAwayRow{"ComponentDisabled",
                                [](const auto& drag) { drag->SetEnabled(false); }},
                    TakeAwayRow{"ObjectDeactivated",
                                [](const auto& drag) { drag->GetSceneObject()->SetActive(false); }},
                    TakeAwayRow{"ObjectDestroyed",
                                [](const auto& drag) { engine::Destroy(drag->GetSceneObject()); }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(TouchDragTest, ALevelAssetDeclaresIt) {
    auto tree = nlohmann::json::parse(R"({
        "name": "Item",
        "components": [{"type": "RectTransform", "fields": {"size": [100, 100]}},
                       {"type": "Image"}, {"type": "TouchDrag"}]
    })");
    auto result = engine::AssetInstantiator::Instantiate(tree, "test/item", canvas->GetTransform());
    ASSERT_TRUE(result.Ok()) << testing::PrintToString(result.errors);
    auto drag = result.root->GetComponent<TouchDrag>();
    ASSERT_TRUE(drag);
    Grab({}, {40, 40});
    EXPECT_EQ(At(drag), (Vector2{40, 40}));
}

} // namespace
