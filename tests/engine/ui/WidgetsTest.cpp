#include "engine/assets/AssetInstantiator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/input/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

#include <gmock/gmock.h>

namespace {

using namespace ui_testing;
using engine::Vector3;
using testing::ElementsAre;

class Widgets : public UiTest {
protected:
    Ref<SceneObject> canvas = MakeCanvas("Canvas");
};

TEST_F(Widgets, ButtonListenersAreRemovedByToken) {
    auto button = MakeImage("Button", canvas)->AddComponent<engine::Button>();
    std::vector<std::string> calls;
    auto first = button->Clicked().Subscribe([&] { calls.emplace_back("first"); });
    button->Clicked().Subscribe([&] { calls.emplace_back("second"); });
    Tap({});
    EXPECT_TRUE(button->Clicked().Unsubscribe(first));
    Tap({});
    EXPECT_THAT(calls, ElementsAre("first", "second", "second"));
}

TEST_F(Widgets, ButtonClicksOnlyWhileInteractableAndLive) {
    auto object = MakeImage("Button", canvas);
    auto button = object->AddComponent<engine::Button>();
    int clicks = 0;
    button->Clicked().Subscribe([&] { ++clicks; });
    const struct {
        const char* name;
        std::function<void()> change;
        std::function<void()> undo;
    } rows[] = {
        {"not interactable", [&] { button->SetInteractable(false); },
         [&] { button->SetInteractable(true); }},
        {"disabled", [&] { button->SetEnabled(false); }, [&] { button->SetEnabled(true); }},
        {"group not interactable",
         [&] { canvas->AddComponent<engine::CanvasGroup>()->SetInteractable(false); },
         [&] { engine::Destroy(canvas->GetComponent<engine::CanvasGroup>()); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.change();
        Tap({});
        EXPECT_EQ(clicks, 0);
        row.undo();
        Frame();
        Tap({});
        EXPECT_EQ(clicks, 1);
        clicks = 0;
    }
}

TEST_F(Widgets, ButtonIsPressedFromItsPressToItsRelease) {
    auto button = MakeImage("Button", canvas)->AddComponent<engine::Button>();
    Press({});
    Frame();
    EXPECT_TRUE(button->IsPressed());
    Release({300, 300});
    Frame();
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(Widgets, ToggleFlipsOnATapAndReportsChangesOnly) {
    auto toggle = MakeImage("Toggle", canvas)->AddComponent<engine::Toggle>();
    std::vector<bool> states;
    toggle->ValueChanged().Subscribe([&](bool on) { states.push_back(on); });
    Tap({});
    Tap({});
    toggle->SetIsOn(false);
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_THAT(states, ElementsAre(true, false, true));
    EXPECT_FALSE(toggle->IsOn());
}

TEST_F(Widgets, SliderKeepsItsValueWithinItsBounds) {
    auto slider = MakeImage("Slider", canvas)->AddComponent<engine::Slider>();
    std::vector<float> values;
    slider->ValueChanged().Subscribe([&](float value) { values.push_back(value); });
    slider->SetMaxValue(10.f);
    slider->SetValue(12.f);
    slider->SetValue(-1.f);
    slider->SetValue(0.f);
    slider->SetWholeNumbers(true);
    slider->SetValue(2.6f);
    EXPECT_THAT(values, ElementsAre(10.f, 0.f, 3.f));
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.3f);
    slider->SetMaxValue(2.f);
    EXPECT_EQ(slider->Value(), 2.f);

    auto fill = MakeImage("Fill", slider->GetSceneObject())->GetComponent<engine::RectTransform>();
    slider->SetFillRect(fill);
    EXPECT_EQ(fill->AnchorMax().x, 1.f);
    slider->SetValue(0.5f);
    EXPECT_EQ(fill->AnchorMin().x, 0.f);
    EXPECT_EQ(fill->AnchorMax().x, 0.5f) << "the fill shows the value";
}

TEST_F(Widgets, SliderFollowsThePointerAlongItsRect) {
    auto slider = MakeImage("Slider", canvas, {}, {400, 40})->AddComponent<engine::Slider>();
    Press({-100, 0});
    Frame();
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    MoveTo({150, 10});
    Frame();
    EXPECT_FLOAT_EQ(slider->Value(), 0.875f);
    MoveTo({900, 10});
    Frame();
    EXPECT_FLOAT_EQ(slider->Value(), 1.f);
    Release({900, 10});
    Frame();
    slider->SetInteractable(false);
    Tap({-200, 0});
    EXPECT_FLOAT_EQ(slider->Value(), 1.f);
}

/// A 400 x 400 viewport over a 400 x 1000 list whose top starts at the viewport's top.
class ScrollViews : public Widgets {
protected:
    void SetUp() override {
        auto view = MakeImage("View", canvas, {}, {400, 400});
        scroll = view->AddComponent<engine::ScrollView>();
        auto list = SceneObject::Create("List", view->GetTransform());
        list->GetTransform()->SetLocalPosition({0, -300, 0});
        auto rect = list->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({400, 1000});
        scroll->SetContent(rect);
        scroll->SetHorizontal(false);
        content = list->GetTransform();
    }

    Ref<engine::ScrollView> scroll;
    Ref<engine::Transform> content;
};

TEST_F(ScrollViews, DragMovesTheContentWithinItsBounds) {
    std::vector<float> positions;
    scroll->ValueChanged().Subscribe([&](Vector2 at) { positions.push_back(at.y); });
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1.f) << "at the top";
    Press({0, 0});
    Frame();
    MoveTo({0, 20});
    Frame();
    EXPECT_TRUE(scroll->IsDragging());
    EXPECT_EQ(content->LocalPosition(), (Vector3{0, -300, 0})) << "follows from where it began";
    MoveTo({50, 120});
    Frame();
    EXPECT_EQ(content->LocalPosition(), (Vector3{0, -200, 0})) << "only vertically";
    MoveTo({0, 1000});
    Frame();
    EXPECT_EQ(content->LocalPosition(), (Vector3{0, 300, 0})) << "stops at the bottom";
    Release({0, 1000});
    Frame();
    EXPECT_FALSE(scroll->IsDragging());
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_FLOAT_EQ(positions[0], 5.f / 6.f);
    EXPECT_FLOAT_EQ(positions[1], 0.f);
}

TEST_F(ScrollViews, WheelAndNormalizedPositionMoveTheContent) {
    engine::Input::InjectScroll(ScreenAt({}), {0, -50});
    Frame();
    EXPECT_EQ(content->LocalPosition(), (Vector3{0, -250, 0}));
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_EQ(content->LocalPosition(), (Vector3{0, 0, 0}));
    scroll->SetNormalizedPosition({0, 7});
    EXPECT_EQ(content->LocalPosition(), (Vector3{0, -300, 0}));
}

TEST_F(ScrollViews, DisablingEndsTheDrag) {
    Press({});
    MoveTo({0, 50});
    Frame();
    ASSERT_TRUE(scroll->IsDragging());
    scroll->SetEnabled(false);
    EXPECT_FALSE(scroll->IsDragging());
}

TEST_F(Widgets, InputFieldIsFocusedByATapAndReportsItsText) {
    auto field = MakeImage("Field", canvas)->AddComponent<engine::InputField>();
    auto label = MakeImage("Label", field->GetSceneObject())->AddComponent<engine::Text>();
    field->SetTextComponent(label);
    field->SetCharacterLimit(3);
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    field->ValueChanged().Subscribe([&](const std::string& text) { changes.push_back(text); });
    field->EditEnded().Subscribe([&](const std::string& text) { ends.push_back(text); });

    field->DeactivateInputField();
    EXPECT_TRUE(ends.empty()) << "not focused";
    Tap({});
    EXPECT_TRUE(field->IsFocused());
    field->SetText("12345");
    field->SetText("123");
    field->DeactivateInputField();
    EXPECT_THAT(changes, ElementsAre("123"));
    EXPECT_THAT(ends, ElementsAre("123"));
    EXPECT_EQ(label->GetText(), "123");
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(Widgets, RectSizeStretchesWithItsAnchors) {
    auto panel = SceneObject::Create("Panel", canvas->GetTransform());
    auto panelRect = panel->AddComponent<engine::RectTransform>();
    panelRect->SetAnchorMin({0, 0});
    panelRect->SetAnchorMax({1, 1});
    panelRect->SetSizeDelta({-80, -120});
    EXPECT_EQ(panelRect->Size(), (Vector2{1000, 1800})) << "the root canvas spans the screen";

    auto bar = SceneObject::Create("Bar", panel->GetTransform());
    auto barRect = bar->AddComponent<engine::RectTransform>();
    barRect->SetAnchorMin({0, 0.5f});
    barRect->SetAnchorMax({0.5f, 0.5f});
    barRect->SetSizeDelta({0, 60});
    barRect->SetPivot({0, 1});
    EXPECT_EQ(barRect->Size(), (Vector2{500, 60}));
    EXPECT_EQ(barRect->LocalRect(), (engine::Rect{{0, -60}, {500, 0}}));
    barRect->SetSize({100, 100});
    EXPECT_EQ(barRect->SizeDelta(), (Vector2{-400, 100}));
    EXPECT_EQ(canvas->AddComponent<engine::RectTransform>()->Size(), (Vector2{1080, 1920}));
}

TEST_F(Widgets, CanvasWithACameraMapsThroughIt) {
    auto cameraObject = SceneObject::Create("UiCamera");
    cameraObject->GetTransform()->SetPosition({1000, 0, -10});
    auto camera = cameraObject->AddComponent<engine::Camera>();
    auto popup = MakeCanvas("Popups", 5);
    popup->GetComponent<engine::Canvas>()->SetWorldCamera(camera);
    auto button = MakeImage("Ok", popup, {1000, 0})->AddComponent<engine::Button>();
    int clicks = 0;
    button->Clicked().Subscribe([&] { ++clicks; });
    EXPECT_EQ(popup->GetComponent<engine::Canvas>()->WorldToScreenPoint({1000, 0, 0}),
              engine::Screen::Center());
    Tap({});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(engine::Canvas::EventCameraOf(*button), camera);
}

// Assets declare the widgets and their fields by registered name.

TEST(WidgetRegistry, EveryWidgetSpriteAndLineComponentIsRegistered) {
    for (const char* name : {"Camera", "Canvas", "RectTransform", "Image", "Text", "Button",
                             "Toggle", "Slider", "ScrollView", "CanvasGroup", "Shadow",
                             "InputField", "SpriteRenderer", "SpriteMask", "LineRenderer"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(engine::ComponentRegistry::Instance().Find(name), nullptr);
    }
}

TEST_F(Widgets, AssetBindsTheWidgetFields) {
    auto tree = nlohmann::json::parse(R"({
        "name": "Popup",
        "components": [
            {"type": "Canvas", "fields": {"sortingOrder": 7, "sortingLayer": "HUD",
                                          "overrideSorting": true, "planeDistance": 50}},
            {"type": "CanvasGroup", "fields": {"alpha": 0.5, "blocksRaycasts": false}}],
        "children": [
            {"name": "Ok", "position": [10, 20],
             "components": [
                {"type": "RectTransform", "fields": {"size": [200, 80], "pivot": [0, 0.5]}},
                {"type": "Image", "fields": {"sprite": {"name": "Btn", "size": [64, 32]},
                                             "color": [1, 0, 0, 0.5], "raycastTarget": false}},
                {"type": "Button", "fields": {"interactable": false}},
                {"type": "Shadow", "fields": {"effectDistance": [2, -3]}}]},
            {"name": "Label",
             "components": [
                {"type": "Text", "fields": {"text": "OK", "fontName": "Thai", "fontSize": 30,
                                            "autoSize": true, "maxFontSize": 60}}]},
            {"name": "Volume",
             "components": [
                {"type": "Slider", "fields": {"minValue": 1, "maxValue": 5, "value": 9}},
                {"type": "Toggle", "fields": {"isOn": true}}]},
            {"name": "Name",
             "components": [
                {"type": "InputField", "fields": {"text": "Ann", "characterLimit": 8,
                                                  "textComponent": {"ref": "Label"}}}]}]
    })");
    auto result = engine::AssetInstantiator::Instantiate(tree, "test/popup");
    ASSERT_TRUE(result.Ok()) << testing::PrintToString(result.errors);
    auto root = result.root;
    auto canvasComponent = root->GetComponent<engine::Canvas>();
    EXPECT_EQ(canvasComponent->SortingOrder(), 7);
    EXPECT_EQ(canvasComponent->SortingLayerName(), "HUD");
    EXPECT_TRUE(canvasComponent->OverrideSorting());
    EXPECT_EQ(canvasComponent->PlaneDistance(), 50.f);
    EXPECT_FALSE(root->GetComponent<engine::CanvasGroup>()->BlocksRaycasts());
    EXPECT_EQ(root->GetComponent<engine::CanvasGroup>()->Alpha(), 0.5f);

    auto ok = root->GetTransform()->Find("Ok")->GetSceneObject();
    EXPECT_EQ(ok->GetComponent<engine::RectTransform>()->SizeDelta(), (Vector2{200, 80}));
    EXPECT_EQ(ok->GetComponent<engine::RectTransform>()->Pivot(), (Vector2{0, 0.5f}));
    auto image = ok->GetComponent<engine::Image>();
    EXPECT_EQ(image->GetSprite(), (engine::Sprite{"Btn", {64, 32}}));
    EXPECT_EQ(image->GetColor(), (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_FALSE(image->RaycastTarget());
    EXPECT_FALSE(ok->GetComponent<engine::Button>()->Interactable());
    EXPECT_EQ(ok->GetComponent<engine::Shadow>()->EffectDistance(), (Vector2{2, -3}));

    auto label =
        root->GetTransform()->Find("Label")->GetSceneObject()->GetComponent<engine::Text>();
    EXPECT_EQ(label->FontName(), "Thai");
    EXPECT_EQ(label->FontSize(), 30);
    EXPECT_TRUE(label->AutoSize());
    EXPECT_EQ(label->MaxFontSize(), 60);
    EXPECT_EQ(label->GetText(), "Ann") << "the input field shows its text";

    auto volume = root->GetTransform()->Find("Volume")->GetSceneObject();
    EXPECT_EQ(volume->GetComponent<engine::Slider>()->Value(), 5.f) << "kept within its bounds";
    EXPECT_TRUE(volume->GetComponent<engine::Toggle>()->IsOn());
    auto field =
        root->GetTransform()->Find("Name")->GetSceneObject()->GetComponent<engine::InputField>();
    EXPECT_EQ(field->CharacterLimit(), 8);
    EXPECT_EQ(field->TextComponent(), label);
}

} // namespace
