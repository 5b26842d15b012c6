/*
 * Tests the tap mechanic by pressing and releasing on a button that stands on a canvas. Each way
 * of initializing it decides what a click does: complete the level once, run an action on every
 * click, or split press and release into two actions. The fixture records published mechanic
 * types, and a helper supplies a slot row for the initializers that take a slot index. Clicks go
 * to world positions, so a test must press where the button currently is, which is no longer its
 * starting point once it sits on a slot.
 */
#include "game/levels/mechanics/tap/Tap.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/CustomButton.h"
#include "game/core/ui/UIManager.h"
#include "game/levels/mechanics/BottomSlots.h"
#include "game/levels/mechanics/MechanicPanel.h"
#include "game/levels/mechanics/UISlot.h"
#include "tests/support/DrawEraseTapFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

/// A tap button of 100 x 100 at (0, 200) on the level's mechanics container, which is a screen
/// overlay canvas here.
class TapMechanic : public testing_support::MechanicLevelTest {
protected:
    static constexpr Vector2 kButtonCentre{0, 200};
    static constexpr float kDelay = 0.7f;

    void SetUp() override {
        MechanicLevelTest::SetUp();
        mechanics->AddComponent<engine::Canvas>();
        auto object = MakeInactive("Tap_0", mechanics);
        object->GetTransform()->SetPosition(Vector3(kButtonCentre));
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
        object->AddComponent<engine::Image>();
        button = object->AddComponent<game::CustomButton>();
        // Added after the button, which the tap then finds on its own object; nothing here assigns
        // it. The object is activated only when all its components are in place.
        tap = object->AddComponent<game::Tap>();
        object->SetActive(true);
        StartLevel();
        // Subscribed after the level has started, so the list holds only types published from then
        // on.
        published_ = engine::ScopedSubscription(Hub().OnPublishMechanicType,
                                                [this](int type) { published.push_back(type); });
    }

    void TearDown() override {
        // Disconnected before the base fixture tears down, so nothing published during the
        // teardown is recorded.
        published_.Disconnect();
        MechanicLevelTest::TearDown();
    }

    void Click() {
        Press(kButtonCentre);
        Release(kButtonCentre);
    }

    /// A row of five slots, 100 units apart on y = -800, two of them activated (positions 1
    /// and 3), as the mechanic panel's slot row.
    Ref<game::BottomSlots> ActivateTwoSlots() {
        auto row = SceneObject::Create("BottomSlots");
        auto slots = row->AddComponent<game::BottomSlots>();
        for (int i = 0; i < 5; ++i) {
            auto slot = SceneObject::Create("Slot_" + std::to_string(i), row->GetTransform());
            // Slot i stands at x = -200 + 100 * i, so position 3 is at x 100.
            slot->GetTransform()->SetPosition({-200.f + 100.f * static_cast<float>(i), -800, 0});
            slot->AddComponent<engine::Image>();
            slots->Slots.push_back(slot->AddComponent<game::UISlot>());
        }
        slots->Initialize(RootRef());
        // Two slots activate positions 1 and 3, so slot index 1 refers to position 3.
        slots->ActivateSlots(2);
        // Replaces the panel's own row, so a tap that asks the panel for its slot gets one of
        // these. It has to happen before the tap is initialized.
        Ui().MechanicPanel->BottomSlots = slots;
        return slots;
    }

    Ref<game::CustomButton> button;
    Ref<game::Tap> tap;
    std::vector<int> published;
    int actions = 0;
    int releases = 0;

private:
    engine::ScopedSubscription published_;
};

TEST_F(TapMechanic, FindsTheButtonOnItsObject) {
    EXPECT_TRUE(tap->CustomButton == button);
}

TEST_F(TapMechanic, DefaultTapCompletesOnceAndDisablesItself) {
    tap->InitializeForDefault(RootRef(), kDelay, [this] { ++actions; });
    Click();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(delays, std::vector<float>{kDelay});
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(CurrentAnimation(), 1);
    // The tap disables its button itself, and this is what makes the second click below do
    // nothing.
    EXPECT_FALSE(button->Enabled());

    Click();
    EXPECT_EQ(completions, 1) << "a disabled tap ignores clicks";
    EXPECT_EQ(actions, 1);
}

TEST_F(TapMechanic, EveryInitializerPublishesTheTapTypeTwice) {
    struct Row {
        const char* name;
        // A plain function pointer, which the lambdas below convert to because they capture
        // nothing. They therefore receive the tap and the game manager as arguments.
        void (*initialize)(game::Tap&, const Ref<game::GameManager>&);
    };
    const std::vector<Row> rows = {
        {"default",
         [](game::Tap& t, const Ref<game::GameManager>& g) {
             t.InitializeForDefault(g, 1.f, nullptr);
         }},
        {"skeleton switch",
         [](game::Tap& t, const Ref<game::GameManager>& g) {
             t.InitializeForSkeletonSwitch(g, nullptr);
         }},
        {"custom button",
         [](game::Tap& t, const Ref<game::GameManager>& g) {
             t.InitializeCustomButton(g, nullptr, -1);
         }},
        {"pointer actions",
         [](game::Tap& t, const Ref<game::GameManager>& g) {
             t.InitializedCustomButton(g, nullptr, nullptr, -1);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // All rows initialize the same tap one after another, so the list is emptied to count each
        // initializer's two publications alone.
        published.clear();
        row.initialize(*tap, RootRef());
        EXPECT_EQ(published, (std::vector<int>{3, 3}));
        EXPECT_TRUE(button->isEnabled());
        EXPECT_TRUE(button->GetSceneObject()->ActiveSelf());
    }
}

TEST_F(TapMechanic, SkeletonSwitchRunsTheLevelsActionOnEveryClick) {
    tap->InitializeForSkeletonSwitch(RootRef(), [this] { ++actions; });
    // Unlike a default tap, this one stays enabled after a click and never completes the level, so
    // the second click counts as well.
    Click();
    Click();
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(CurrentAnimation(), 0);
}

TEST_F(TapMechanic, CustomButtonSitsOnItsSlotWithTheSlotImageHidden) {
    auto slots = ActivateTwoSlots();
    tap->InitializeCustomButton(
        RootRef(), [this] { ++actions; }, 1);
    EXPECT_EQ(tap->GetTransform()->Position(), Vector3(100, -800, 0)) << "slot position 3";
    EXPECT_EQ(tap->InitialPos, Vector3(100, -800, 0));
    EXPECT_FALSE(slots->activatedSlots[1]->Image()->Enabled());
    // Pressed at the slot, since the button has left its starting point; the action shows that its
    // clickable area moved along.
    Press({100, -800});
    Release({100, -800});
    EXPECT_EQ(actions, 1);
}

TEST_F(TapMechanic, PointerActionsIgnoreTheSlotIndex) {
    ActivateTwoSlots();
    // Index 1 would be valid here, as two slots are activated, so the unchanged position shows
    // that this initializer does not use it.
    tap->InitializedCustomButton(
        RootRef(), [this] { ++actions; }, [this] { ++releases; }, 1);
    EXPECT_EQ(tap->GetTransform()->Position(), Vector3(kButtonCentre));
    Press(kButtonCentre);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(releases, 0);
    Release(kButtonCentre);
    EXPECT_EQ(releases, 1);
}

TEST_F(TapMechanic, DisableAndReviveGateTheClicks) {
    // The skeleton switch suits this test because its clicks never disable it. Any change in the
    // count then comes from Disable, Enable or Revive: it goes 0, 1, 1, 2.
    tap->InitializeForSkeletonSwitch(RootRef(), [this] { ++actions; });
    tap->Disable();
    Click();
    EXPECT_EQ(actions, 0);
    tap->Enable();
    Click();
    EXPECT_EQ(actions, 1);
    tap->Revive(false);
    Click();
    EXPECT_EQ(actions, 1);
    tap->Revive(true);
    Click();
    EXPECT_EQ(actions, 2);
}

} // namespace
