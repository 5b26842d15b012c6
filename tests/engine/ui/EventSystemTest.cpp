#include "engine/ui/EventSystem.h"

#include "engine/input/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/sprites/SortingLayers.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using engine::EventSystem;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace ui_testing;

/// Takes presses and clicks but no drags.
class PressRecorder : public engine::Component,
                      public engine::PointerDownHandler,
                      public engine::PointerUpHandler,
                      public engine::PointerClickHandler {
public:
    PressRecorder(std::string label, std::vector<std::string>* journal)
        : label_(std::move(label)), journal_(journal) {}
    void OnPointerDown(engine::PointerEventData&) override {
        journal_->push_back(label_ + ".down");
    }
    void OnPointerUp(engine::PointerEventData&) override { journal_->push_back(label_ + ".up"); }
    void OnPointerClick(engine::PointerEventData&) override {
        journal_->push_back(label_ + ".click");
    }

private:
    std::string label_;
    std::vector<std::string>* journal_;
};

class EventSystemTest : public UiTest {
protected:
    Ref<SceneObject> canvas = MakeCanvas("Canvas");
};

TEST_F(EventSystemTest, TapOnAButtonRaisesItsClick) {
    auto button = MakeImage("Play", canvas)->AddComponent<engine::Button>();
    int clicks = 0;
    button->Clicked().Subscribe([&] { ++clicks; });
    Tap({20, -30});
    EXPECT_EQ(clicks, 1);
    Tap({200, 0});
    EXPECT_EQ(clicks, 1) << "a tap beside the button";
}

TEST_F(EventSystemTest, EventsReachHandlersAtTheInputStageOfTheNextFrame) {
    Record(MakeImage("Item", canvas), "item");
    Press({});
    EXPECT_THAT(journal, IsEmpty());
    Frame();
    EXPECT_THAT(journal, ElementsAre("item.down"));
}

TEST_F(EventSystemTest, PressAndReleaseInOneFrameDeliverDownUpAndClick) {
    Record(MakeImage("Item", canvas), "item");
    Press({});
    Release({});
    Frame();
    EXPECT_THAT(journal, ElementsAre("item.down", "item.up", "item.click"));
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndSuppressesTheClick) {
    auto recorder = Record(MakeImage("Item", canvas, {}, {400, 400}), "item");
    Press({});
    Frame();
    MoveTo({6, 0});
    Frame();
    EXPECT_THAT(journal, ElementsAre("item.down")) << "still under the 10 pixel threshold";
    MoveTo({12, 0});
    MoveTo({30, 5});
    Frame();
    Release({30, 5});
    Frame();
    EXPECT_THAT(journal, ElementsAre("item.down", "item.beginDrag", "item.drag", "item.drag",
                                     "item.up", "item.drop", "item.endDrag"));
    EXPECT_EQ(recorder->last.pressPosition, ScreenAt({}));
    EXPECT_EQ(recorder->last.position, ScreenAt({30, 5}));
    EXPECT_TRUE(recorder->last.dragging);
}

TEST_F(EventSystemTest, MovementUnderTheThresholdStillClicks) {
    Record(MakeImage("Item", canvas), "item");
    Press({});
    MoveTo({4, 4});
    Release({4, 4});
    Frame();
    EXPECT_THAT(journal, ElementsAre("item.down", "item.up", "item.click"));
}

TEST_F(EventSystemTest, ADownHandlerMayDropTheThreshold) {
    auto item = MakeImage("Item", canvas);
    Record(item, "item");
    struct Eager : engine::Component, engine::PointerDownHandler {
        void OnPointerDown(engine::PointerEventData& data) override {
            data.useDragThreshold = false;
        }
    };
    item->AddComponent<Eager>();
    Press({});
    MoveTo({1, 0});
    Frame();
    EXPECT_THAT(journal, ElementsAre("item.down", "item.beginDrag", "item.drag"));
}

TEST_F(EventSystemTest, ReleaseOverAnotherTargetGivesNoClick) {
    Record(MakeImage("A", canvas, {-200, 0}), "a");
    Record(MakeImage("B", canvas, {200, 0}), "b");
    EventSystem::Current().SetDragThreshold(1000.f);
    Press({-200, 0});
    MoveTo({200, 0});
    Release({200, 0});
    Frame();
    EXPECT_THAT(journal, ElementsAre("a.down", "a.up"));
}

TEST_F(EventSystemTest, SecondFingerGetsItsOwnEvents) {
    auto left = Record(MakeImage("Left", canvas, {-200, 0}), "left");
    auto right = Record(MakeImage("Right", canvas, {200, 0}), "right");
    Press({-200, 0}, 0);
    Frame();
    Press({200, 0}, 1);
    Frame();
    Release({-200, 0}, 0);
    MoveTo({230, 0}, 1);
    Frame();
    Release({230, 0}, 1);
    Frame();
    EXPECT_THAT(journal, ElementsAre("left.down", "right.down#1", "left.up", "left.click",
                                     "right.beginDrag#1", "right.drag#1", "right.up#1",
                                     "right.drop#1", "right.endDrag#1"));
    EXPECT_EQ(left->last.pressPosition, ScreenAt({-200, 0}));
    EXPECT_EQ(right->last.pressPosition, ScreenAt({200, 0}));
    EXPECT_EQ(right->last.delta, Vector2{});
}

TEST_F(EventSystemTest, HandlersAreLookedUpOnTheHitObjectAndUpItsParents) {
    auto panel = MakeImage("Panel", canvas, {}, {600, 600});
    Record(panel, "panel");
    auto label = MakeImage("Label", panel);
    Tap({});
    EXPECT_THAT(journal, ElementsAre("panel.down", "panel.up", "panel.click"));

    journal.clear();
    Record(label, "label")->SetEnabled(false);
    Tap({});
    EXPECT_THAT(journal, ElementsAre("panel.down", "panel.up", "panel.click"))
        << "a disabled handler does not take the event";
}

TEST_F(EventSystemTest, ADragOfAnotherObjectReleasesThePressAtOnce) {
    auto list = MakeImage("List", canvas, {}, {600, 600});
    Record(list, "list");
    auto row = MakeImage("Row", list);
    row->AddComponent<PressRecorder>("row", &journal);
    Press({});
    Frame();
    MoveTo({0, 40});
    Frame();
    MoveTo({0, 80});
    Release({0, 80});
    Frame();
    EXPECT_THAT(journal, ElementsAre("row.down", "list.beginDrag", "row.up", "list.drag",
                                     "list.drag", "list.drop", "list.endDrag"));
}

TEST_F(EventSystemTest, ScrollGoesToTheFirstScrollHandlerUpFromTheHit) {
    auto list = MakeImage("List", canvas, {}, {600, 600});
    auto recorder = Record(list, "list");
    MakeImage("Row", list);
    engine::Input::InjectScroll(ScreenAt({}), {0, 3});
    Frame();
    EXPECT_THAT(journal, ElementsAre("list.scroll"));
    EXPECT_EQ(recorder->last.scrollDelta, (Vector2{0, 3}));
}

TEST_F(EventSystemTest, KnowsWhetherAFingerIsOverTheUi) {
    MakeImage("Item", canvas);
    Press({}, 0);
    Press({500, 500}, 1);
    Frame();
    auto& system = EventSystem::Current();
    EXPECT_TRUE(system.IsPointerOverUi(0));
    EXPECT_FALSE(system.IsPointerOverUi(1));
    ASSERT_NE(system.FindPointer(0), nullptr);
    EXPECT_EQ(system.FindPointer(0)->rawPointerPress->Name(), "Item");
    Release({}, 0);
    Frame();
    EXPECT_EQ(system.FindPointer(0), nullptr);
    EXPECT_FALSE(system.IsPointerOverUi(0));
}

// What a ray at the screen centre hits, by scene.

struct TopmostRow {
    const char* name;
    std::function<void()> build;
    const char* expected; ///< Empty when nothing is hit.
};

void PrintTo(const TopmostRow& row, std::ostream* out) {
    *out << row.name;
}

class Topmost : public UiTest, public testing::WithParamInterface<TopmostRow> {};

TEST_P(Topmost, HitsTheGraphicDrawnOnTop) {
    GetParam().build();
    auto hit = EventSystem::Current().Raycast(ScreenAt({}));
    EXPECT_EQ(hit ? hit.object->Name() : "", GetParam().expected);
    if (hit) {
        EXPECT_TRUE(hit.isUi);
    }
}

void SetLayer(const Ref<SceneObject>& canvas, const char* layer) {
    canvas->GetComponent<engine::Canvas>()->SetSortingLayerName(layer);
}

/// Makes the object's rect span its parent's.
Ref<SceneObject> Stretch(const Ref<SceneObject>& object) {
    auto rect = object->GetComponent<engine::RectTransform>();
    if (!rect) rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    return object;
}

const TopmostRow kTopmostRows[] = {
    {"HigherSortingOrderWinsOverHierarchyOrder",
     [] {
         MakeImage("High", MakeCanvas("A", 5));
         MakeImage("Low", MakeCanvas("B", 0));
     },
     "High"},
    {"LaterCanvasWinsATie",
     [] {
         MakeImage("First", MakeCanvas("A", 3));
         MakeImage("Second", MakeCanvas("B", 3));
     },
     "Second"},
    {"HigherSortingLayerBeatsAHigherOrder",
     [] {
         engine::SortingLayers::Configure({"Default", "HUD"});
         auto hud = MakeCanvas("Hud", 0);
         SetLayer(hud, "HUD");
         MakeImage("OnHud", hud);
         MakeImage("OnDefault", MakeCanvas("Scene", 50));
     },
     "OnHud"},
    {"LaterSiblingDrawsAbove",
     [] {
         auto canvas = MakeCanvas("C");
         MakeImage("Back", canvas);
         MakeImage("Front", canvas);
     },
     "Front"},
    {"ChildDrawsAboveItsParentAndBelowItsParentsLaterSibling",
     [] {
         auto canvas = MakeCanvas("C");
         auto parent = MakeImage("Parent", canvas);
         MakeImage("Child", parent);
         MakeImage("Uncle", canvas, {60, 0});
     },
     "Child"},
    {"ParentsLaterSiblingCoversTheChild",
     [] {
         auto canvas = MakeCanvas("C");
         auto parent = MakeImage("Parent", canvas);
         MakeImage("Child", parent);
         MakeImage("Uncle", canvas);
     },
     "Uncle"},
    {"ImageThatIsNoRaycastTargetIsPassedOver",
     [] {
         auto canvas = MakeCanvas("C");
         MakeImage("Back", canvas);
         MakeImage("Glass", canvas)->GetComponent<engine::Image>()->SetRaycastTarget(false);
     },
     "Back"},
    {"TransparentImageStillCatchesTheRay",
     [] {
         auto canvas = MakeCanvas("C");
         MakeImage("Back", canvas);
         MakeImage("Blocker", canvas)->GetComponent<engine::Image>()->SetAlpha(0.f);
     },
     "Blocker"},
    {"DisabledCanvasIsNotHit",
     [] {
         MakeImage("Below", MakeCanvas("A", 0));
         auto top = MakeCanvas("B", 9);
         MakeImage("Hidden", top);
         top->GetComponent<engine::Canvas>()->SetEnabled(false);
     },
     "Below"},
    {"ReenabledCanvasIsHitAgain",
     [] {
         MakeImage("Below", MakeCanvas("A", 0));
         auto top = MakeCanvas("B", 9);
         MakeImage("Top", top);
         top->GetComponent<engine::Canvas>()->SetEnabled(false);
         top->GetComponent<engine::Canvas>()->SetEnabled(true);
     },
     "Top"},
    {"ATieFollowsTheHierarchyNotTheOrderCanvasesWentLive",
     [] {
         auto first = MakeCanvas("A", 3);
         MakeImage("First", first);
         MakeImage("Second", MakeCanvas("B", 3));
         first->SetActive(false);
         first->SetActive(true);
     },
     "Second"},
    {"CanvasWhoseObjectComesOnIsHit",
     [] {
         MakeImage("Below", MakeCanvas("A", 0));
         auto top = MakeCanvas("B", 9);
         MakeImage("Top", top);
         top->SetActive(false);
         top->SetActive(true);
     },
     "Top"},
    {"DisabledNestedCanvasHidesItsTree",
     [] {
         auto canvas = MakeCanvas("A");
         MakeImage("Below", canvas);
         auto nested = MakeCanvas("Nested", 0, canvas);
         MakeImage("Hidden", nested);
         nested->GetComponent<engine::Canvas>()->SetEnabled(false);
     },
     "Below"},
    {"NestedCanvasDrawsInsideItsParent",
     [] {
         auto outer = MakeCanvas("Outer", 0);
         MakeImage("Nested", MakeCanvas("Inner", 20, outer));
         MakeImage("Other", MakeCanvas("Other", 1));
     },
     "Other"},
    {"NestedCanvasOverridingTheSortingSortsByItself",
     [] {
         auto outer = MakeCanvas("Outer", 0);
         auto inner = MakeCanvas("Inner", 20, outer);
         inner->GetComponent<engine::Canvas>()->SetOverrideSorting(true);
         MakeImage("Nested", inner);
         MakeImage("Other", MakeCanvas("Other", 1));
     },
     "Nested"},
    {"InactiveObjectIsNotHit",
     [] {
         auto canvas = MakeCanvas("C");
         MakeImage("Back", canvas);
         MakeImage("Gone", canvas)->SetActive(false);
     },
     "Back"},
    {"FlattenedElementIsNotHit",
     [] {
         auto canvas = MakeCanvas("C");
         MakeImage("Back", canvas);
         MakeImage("Popup", canvas)->GetTransform()->SetLocalScale({0, 0, 1});
     },
     "Back"},
    {"RotatedElementIsHitWithinItsTurnedRect",
     [] {
         auto canvas = MakeCanvas("C");
         // Upright the bar would span x 130..170; turned a quarter it spans x -50..350.
         auto bar = MakeImage("Bar", canvas, {150, 0}, {40, 400});
         bar->GetTransform()->SetLocalEulerAngles({0, 0, 90});
     },
     "Bar"},
    {"GroupThatBlocksNoRaysLetsThemThrough",
     [] {
         auto canvas = MakeCanvas("C");
         MakeImage("Back", canvas);
         auto panel = MakeImage("Panel", canvas);
         panel->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
         MakeImage("PanelChild", panel);
     },
     "Back"},
    {"GroupIgnoringItsParentsBlocksAgain",
     [] {
         auto canvas = MakeCanvas("C");
         MakeImage("Back", canvas);
         auto panel = MakeImage("Panel", canvas);
         panel->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
         auto child = MakeImage("PanelChild", panel);
         child->AddComponent<engine::CanvasGroup>()->SetIgnoreParentGroups(true);
     },
     "PanelChild"},
    {"DisabledGroupHasNoEffect",
     [] {
         auto canvas = MakeCanvas("C");
         MakeImage("Back", canvas);
         auto panel = MakeImage("Panel", canvas);
         auto group = panel->AddComponent<engine::CanvasGroup>();
         group->SetBlocksRaycasts(false);
         group->SetEnabled(false);
     },
     "Panel"},
    {"StretchedElementOnARootCanvasSpansTheScreen",
     [] { Stretch(MakeImage("Full", MakeCanvas("C"), {300, 0})); },
     "Full"},
    {"StretchedChildSpansItsParentsRect",
     [] {
         // The panel spans x -50..350; its child is 100 wide unless it stretches.
         auto panel = MakeImage("Panel", MakeCanvas("C"), {150, 0}, {400, 400});
         Stretch(MakeImage("Fill", panel, {150, 0}));
     },
     "Fill"},
    {"StretchedTreeOfACanvasSortingByItselfSpansTheRectAboveIt",
     [] {
         auto panel = MakeImage("Panel", MakeCanvas("Outer"), {150, 0}, {400, 400});
         auto inner = Stretch(MakeCanvas("Inner", 5, panel));
         inner->GetComponent<engine::Canvas>()->SetOverrideSorting(true);
         inner->GetTransform()->SetPosition({150, 0, 0});
         Stretch(MakeImage("Fill", inner, {150, 0}));
     },
     "Fill"},
    {"NothingUnderThePoint",
     [] {
         MakeImage("Aside", MakeCanvas("C"), {300, 300});
     },
     ""},
};

INSTANTIATE_TEST_SUITE_P(EventSystem, Topmost, testing::ValuesIn(kTopmostRows),
                         [](const auto& row) { return std::string(row.param.name); });

// Two canvases that tie on their sorting, the second hit until a move puts the first after it.

struct CanvasMoveRow {
    const char* name;
    std::function<void(const Ref<SceneObject>& first)> move;
};

void PrintTo(const CanvasMoveRow& row, std::ostream* out) {
    *out << row.name;
}

class CanvasMove : public UiTest, public testing::WithParamInterface<CanvasMoveRow> {};

TEST_P(CanvasMove, ATieFollowsTheNewHierarchyOrder) {
    auto first = MakeCanvas("A", 3);
    MakeImage("First", first);
    MakeImage("Second", MakeCanvas("B", 3));
    auto hit = EventSystem::Current().Raycast(ScreenAt({}));
    ASSERT_TRUE(hit);
    ASSERT_EQ(hit.object->Name(), "Second");
    GetParam().move(first);
    hit = EventSystem::Current().Raycast(ScreenAt({}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object->Name(), "First");
}

const CanvasMoveRow kCanvasMoveRows[] = {
    {"LastSibling", [](const auto& first) { first->GetTransform()->SetAsLastSibling(); }},
    {"UnderALaterRoot",
     [](const auto& first) {
         first->GetTransform()->SetParent(SceneObject::Create("Holder")->GetTransform());
     }},
    {"ToTheSceneThatSurvivesLoads", [](const auto& first) { engine::KeepAcrossSceneLoads(first); }},
};

INSTANTIATE_TEST_SUITE_P(EventSystem, CanvasMove, testing::ValuesIn(kCanvasMoveRows),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(UiTest, ADestroyedCanvasIsNoLongerHit) {
    MakeImage("Below", MakeCanvas("A", 0));
    auto top = MakeCanvas("B", 9);
    MakeImage("Top", top);
    engine::Destroy(top);
    Frame();
    auto hit = EventSystem::Current().Raycast(ScreenAt({}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object->Name(), "Below");
}

// World colliders, seen through the main camera when no graphic takes the ray.

class WorldHits : public UiTest {
protected:
    Ref<SceneObject> camera = [] {
        auto object = SceneObject::Create("Main Camera");
        object->SetTag("MainCamera");
        object->AddComponent<engine::Camera>();
        return object;
    }();

    Ref<SceneObject> MakeItem(const std::string& name, Vector2 world, int sortingOrder = 0) {
        auto object = SceneObject::Create(name);
        object->GetTransform()->SetPosition(engine::Vector3(world));
        object->AddComponent<engine::BoxCollider>(
            engine::BoxCollider::Definition{.size = {100, 100}, .offset = {}, .isTrigger = true});
        object->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(sortingOrder);
        Record(object, name);
        return object;
    }
};

TEST_F(WorldHits, GroupThatBlocksNothingLetsTheHitThroughToTheWorldCollider) {
    MakeItem("item", {});
    auto canvas = MakeCanvas("Hud");
    auto panel = MakeImage("Panel", canvas, {}, {600, 600});
    auto group = panel->AddComponent<engine::CanvasGroup>();
    Tap({});
    EXPECT_THAT(journal, IsEmpty()) << "the panel catches the tap";

    group->SetBlocksRaycasts(false);
    Tap({});
    EXPECT_THAT(journal, ElementsAre("item.down", "item.up", "item.click"));
    auto hit = EventSystem::Current().Raycast(ScreenAt({}));
    EXPECT_FALSE(hit.isUi);
    EXPECT_EQ(hit.camera, camera->GetComponent<engine::Camera>());
}

TEST_F(WorldHits, TopmostSpriteWinsThenTheNearestObject) {
    MakeItem("low", {});
    MakeItem("high", {20, 0}, 3);
    MakeItem("highNear", {-20, 0}, 3)->GetTransform()->SetPosition({-20, 0, -1});
    EXPECT_EQ(EventSystem::Current().Raycast(ScreenAt({})).object->Name(), "highNear");
    EXPECT_EQ(EventSystem::Current().Raycast(ScreenAt({60, 0})).object->Name(), "high");
}

TEST_F(WorldHits, WorldPointFollowsTheCamera) {
    camera->GetTransform()->SetPosition({1000, 0, -10});
    MakeItem("far", {1000, 0});
    MakeItem("origin", {});
    Tap({});
    EXPECT_THAT(journal, ElementsAre("far.down", "far.up", "far.click"));
}

TEST_F(WorldHits, WithoutAMainCameraNoColliderIsHit) {
    MakeItem("item", {});
    engine::Destroy(camera);
    Frame();
    Tap({});
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(WorldHits, NotInteractableGroupStillBlocksButSilencesItsButton) {
    MakeItem("item", {});
    auto canvas = MakeCanvas("Hud");
    auto button = MakeImage("Button", canvas)->AddComponent<engine::Button>();
    int clicks = 0;
    button->Clicked().Subscribe([&] { ++clicks; });
    auto group = canvas->AddComponent<engine::CanvasGroup>();
    group->SetInteractable(false);
    Tap({});
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(journal, IsEmpty());
    group->SetInteractable(true);
    Tap({});
    EXPECT_EQ(clicks, 1);
}

} // namespace
