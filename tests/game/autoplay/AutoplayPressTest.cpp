// The autoplayer's press on a control: only a control a player could press is pressed, and a
// refusal names the control and why.

#include "game/autoplay/AutoplayPress.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "game/core/ui/CustomButton.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace ui_testing;

class AutoplayPressTest : public UiTest {
protected:
    // The member initializer builds the canvas before a test body runs, so controls can be
    // parented to it at once.
    Ref<SceneObject> canvas = MakeCanvas("Canvas");
};

TEST_F(AutoplayPressTest, APressClicksTheControlAsATapWould) {
    const auto object = MakeImage("Next", canvas);
    const auto button = object->AddComponent<engine::Button>();
    int clicks = 0;
    button->Clicked().Subscribe([&clicks] { ++clicks; });
    // Press returns an optional refusal. An empty one converts to false and means the press went
    // through.
    EXPECT_FALSE(game::AutoplayPress::Press(button, "Panel.next"));
    EXPECT_EQ(clicks, 1);

    const auto toggle = MakeImage("Answer", canvas)->AddComponent<engine::Toggle>();
    // PressAt takes a path below the given transform instead of a control, here the toggle's own
    // object under the canvas.
    EXPECT_FALSE(game::AutoplayPress::PressAt(*canvas->GetTransform(), "Answer"));
    EXPECT_TRUE(toggle->IsOn());
}

TEST_F(AutoplayPressTest, AControlAPlayerCannotPressIsNotPressedAndTheRefusalNamesIt) {
    const struct {
        const char* name;
        // Puts a working button into the row's state, through the button itself or through the
        // object that carries it.
        std::function<void(engine::Button&, SceneObject&)> arrange;
        const char* refusal;
    } rows[] = {
        {"hidden", [](engine::Button&, SceneObject& object) { object.SetActive(false); },
         "the control Panel.next is hidden"},
        {"switched off",
         [](engine::Button& button, SceneObject&) { button.SetInteractable(false); },
         "the control Panel.next takes no presses"},
        {"under a group that blocks it",
         [](engine::Button&, SceneObject& object) {
             // The button's own switch stays untouched here. The group alone makes it refuse, with
             // the same words as a button switched off directly.
             object.AddComponent<engine::CanvasGroup>()->SetInteractable(false);
         },
         "the control Panel.next takes no presses"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto object = MakeImage(row.name, canvas);
        const auto button = object->AddComponent<engine::Button>();
        int clicks = 0;
        button->Clicked().Subscribe([&clicks] { ++clicks; });
        // Arranged after the listener is attached, so zero clicks below means the press was
        // withheld and not that nobody was listening.
        row.arrange(*button, *object);
        // A press accepted by mistake gives an empty optional, which becomes "" and matches no
        // row.
        EXPECT_EQ(game::AutoplayPress::Press(button, "Panel.next").value_or(""), row.refusal);
        EXPECT_EQ(clicks, 0);
    }
    // A null control is answered with a refusal, so callers may pass a lookup's result on
    // unchecked.
    EXPECT_EQ(game::AutoplayPress::Press(nullptr, "Panel.next").value_or(""),
              "the control Panel.next is missing");
    EXPECT_EQ(game::AutoplayPress::PressAt(*canvas->GetTransform(), "Nowhere/Button").value_or(""),
              "the control Nowhere/Button is missing");
}

TEST_F(AutoplayPressTest, ACustomButtonItsCodeNeverSetUpTakesNoPress) {
    const auto button = MakeImage("Close", canvas)->AddComponent<game::CustomButton>();
    // Refusal only asks and does not press, so the same button can be set up and pressed
    // afterwards.
    EXPECT_EQ(game::AutoplayPress::Refusal(button, "Offer.closeButton").value_or(""),
              "the control Offer.closeButton takes no presses");
    int clicks = 0;
    button->InitializeWithoutGameManager([&clicks] { ++clicks; });
    EXPECT_FALSE(game::AutoplayPress::Press(button, "Offer.closeButton"));
    EXPECT_EQ(clicks, 1);
}

} // namespace
