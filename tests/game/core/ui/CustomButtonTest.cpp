#include "game/core/ui/CustomButton.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/ui/CustomRaycaster.h"
#include "game/core/ui/CustomSetting.h"
#include "tests/support/GameSceneFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

class Button : public testing_support::EngineTest {
protected:
    void SetUp() override {
        auto object = engine::SceneObject::Create("Button");
        object->AddComponent<engine::Image>();
        button = object->AddComponent<game::CustomButton>();
        button->Clicked().Subscribe([this] { calls.emplace_back("scene listener"); });
    }
    void Click() {
        engine::PointerEventData data;
        button->OnPointerDown(data);
        button->OnPointerUp(data);
        button->OnPointerClick(data);
    }
    game::CustomButton::Action Record(std::string name) {
        return [this, name] { calls.push_back(name); };
    }

    engine::Ref<game::CustomButton> button;
    engine::Ref<game::GameManager> root;
    std::vector<std::string> calls;
};

TEST_F(Button, ANeverInitialisedButtonReactsOnlyThroughItsSceneListeners) {
    EXPECT_FALSE(button->isEnabled());
    Click();
    EXPECT_THAT(calls, ElementsAre("scene listener"));
}

TEST_F(Button, ForwardsClickAfterTheEngineHandlingAndPressAndReleaseToTheirActions) {
    button->Initialize(root, Record("click"));
    Click();
    button->Initialize(root, Record("down"), Record("up"));
    Click();
    EXPECT_THAT(calls,
                ElementsAre("scene listener", "click", "down", "up", "scene listener", "click"))
        << "the pointer form keeps the click action";
}

TEST_F(Button, ASecondInitialisationReplacesTheClickAction) {
    button->Initialize(root, Record("first"));
    button->Initialize(root, Record("second"));
    Click();
    EXPECT_THAT(calls, ElementsAre("scene listener", "second"));
}

TEST_F(Button, TheTwoSwitchesGateTheActions) {
    button->Initialize(root, Record("click"));
    const struct {
        const char* name;
        bool enabled;
        bool interactable;
        std::vector<std::string> expected;
    } rows[] = {
        {"both on", true, true, {"scene listener", "click"}},
        {"disabled", false, true, {"scene listener"}},
        {"not interactable", true, false, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        calls.clear();
        row.enabled ? button->Enable() : button->Disable();
        button->SetInteractable(row.interactable);
        engine::PointerEventData data;
        button->OnPointerClick(data);
        EXPECT_EQ(calls, row.expected);
        EXPECT_EQ(button->Image()->RaycastTarget(), row.enabled);
    }
}

TEST_F(Button, AnInactiveInitialisationHidesTheButtonButLeavesItEnabled) {
    button->Initialize(root, Record("click"), false);
    EXPECT_FALSE(button->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(button->isEnabled());
    button->GetSceneObject()->SetActive(true);
    engine::PointerEventData data;
    button->OnPointerClick(data);
    EXPECT_THAT(calls, ElementsAre("scene listener", "click"));
}

TEST_F(Button, RecordsItsInitialScaleAndPosition) {
    const struct {
        engine::Vector3 scale;
        engine::Vector3 recorded;
    } rows[] = {
        {{0, 0, 0}, {1, 1, 1}}, {{0.5f, 0.5f, 1}, {0.5f, 0.5f, 1}}, {{0.09f, 2, 2}, {1, 1, 1}}};
    for (const auto& row : rows) {
        button->GetTransform()->SetLocalScale(row.scale);
        button->GetTransform()->SetPosition({3, 4, 0});
        button->InitializeWithoutGameManager(Record("click"));
        EXPECT_EQ(button->InitialScale, row.recorded);
        EXPECT_EQ(button->InitialPos, engine::Vector3(3, 4, 0));
    }
}

TEST_F(Button, TextIsTheFirstTextBeneathTheButton) {
    auto label = engine::SceneObject::Create("Label", button->GetTransform());
    auto text = label->AddComponent<engine::Text>();
    EXPECT_EQ(button->Text(), text);
}

TEST_F(Button, ATapThroughTheEventSystemReachesTheActionsInPressOrder) {
    auto canvas = engine::SceneObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto object = engine::SceneObject::Create("Tapped", canvas->GetTransform());
    object->AddComponent<engine::RectTransform>();
    object->AddComponent<engine::Image>();
    auto tapped = object->AddComponent<game::CustomButton>();
    tapped->Initialize(root, Record("down"), Record("up"));
    tapped->Clicked().Subscribe([this] { calls.emplace_back("scene listener"); });
    const auto centre = engine::Screen::Center();
    engine::Input::InjectPointerDown(0, centre);
    Frame();
    engine::Input::InjectPointerUp(0, centre);
    Frame();
    EXPECT_THAT(calls, ElementsAre("down", "up", "scene listener"));
}

TEST_F(Button, ARaycasterForwardsEachPointerEventToItsActionWhenSet) {
    auto raycaster = engine::SceneObject::Create("Row")->AddComponent<game::CustomRaycaster>();
    engine::PointerEventData data;
    raycaster->OnPointerClick(data);
    raycaster->SetOnPointerDown(Record("down"));
    raycaster->SetOnPointerUp(Record("up"));
    raycaster->SetOnPointerClick(Record("click"));
    raycaster->OnPointerDown(data);
    raycaster->OnPointerUp(data);
    raycaster->OnPointerClick(data);
    raycaster->SetOnPointerClick(Record("new click"));
    raycaster->OnPointerClick(data);
    EXPECT_THAT(calls, ElementsAre("down", "up", "click", "new click"));
}

class SettingRow : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        LoadGameScene();
        auto object = engine::SceneObject::Create("Music");
        row = object->AddComponent<game::CustomSetting>();
        off = engine::SceneObject::Create("Off", object->GetTransform());
        on = engine::SceneObject::Create("On", object->GetTransform());
        row->Images = {off, on};
    }

    engine::Ref<game::CustomSetting> row;
    engine::Ref<engine::SceneObject> off;
    engine::Ref<engine::SceneObject> on;
};

TEST_F(SettingRow, AClickFlipsTheStateShowsItsPictureThenReportsIt) {
    std::vector<bool> reported;
    row->InitializeSetting(game::GameManager::Instance, [&](bool isOn) {
        EXPECT_EQ(on->ActiveSelf(), isOn) << "the picture is shown before the handler runs";
        reported.push_back(isOn);
    });
    row->SetInitial(true);
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());
    engine::PointerEventData data;
    row->OnPointerClick(data);
    EXPECT_FALSE(row->IsToggleEnabled);
    EXPECT_TRUE(off->ActiveSelf());
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_THAT(reported, ElementsAre(false));
}

TEST_F(SettingRow, AToggleClickedBeforeItsInitialisationDoesNothing) {
    engine::PointerEventData data;
    row->OnPointerClick(data);
    EXPECT_FALSE(row->IsToggleEnabled);
}

TEST_F(SettingRow, WithoutBothPicturesTheRowLogsAndShowsNone) {
    row->Images = {off};
    row->SetInitial(true);
    EXPECT_TRUE(row->IsToggleEnabled);
    EXPECT_EQ(Log().Count(engine::LogSeverity::Error), 1);
}

} // namespace
