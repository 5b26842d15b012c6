#include "game/core/ui/UIPanel.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "tests/support/GameSceneFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

/// Records which initialisation slot reached it.
class ProbePanel : public game::UIPanel {
public:
    void InitializePanel(const engine::Ref<game::GameManager>& gameManager) override {
        UIPanel::InitializePanel(gameManager);
        ++panelInitializations;
    }
    int panelInitializations = 0;
};

class Panel : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        StartGameScene();
        auto object = engine::SceneObject::Create("Probe");
        panel = object->AddComponent<ProbePanel>();
        content = engine::SceneObject::Create("SubMain", object->GetTransform());
        content->AddComponent<engine::Image>();
        panel->SubMain = content->AddComponent<game::CustomBehaviour>();
        Hub().OnPanelShown.Subscribe([this] { events.emplace_back("shown"); });
        Hub().OnPanelHidden.Subscribe([this] { events.emplace_back("hidden"); });
    }

    engine::Ref<ProbePanel> panel;
    engine::Ref<engine::SceneObject> content;
    std::vector<std::string> events;
};

TEST_F(Panel, ShowAndHideSwitchTheContentAndRaiseTheHubEventsEveryTime) {
    panel->InitializePanel(game::GameManager::Instance);
    panel->ShowPanel();
    panel->ShowPanel();
    EXPECT_TRUE(content->ActiveSelf());
    panel->HidePanel();
    EXPECT_FALSE(content->ActiveSelf());
    EXPECT_TRUE(panel->GetSceneObject()->ActiveSelf()) << "the panel's own object stays";
    panel->HidePanel();
    EXPECT_THAT(events, ElementsAre("shown", "shown", "hidden", "hidden"));
}

TEST_F(Panel, ThePanelSlotReachesTheContentAndTheComponentStepDoesNot) {
    engine::Ref<game::CustomBehaviour> asComponent = panel;
    asComponent->Initialize(game::GameManager::Instance);
    EXPECT_EQ(panel->panelInitializations, 0);
    EXPECT_EQ(panel->GameManager, game::GameManager::Instance);
    EXPECT_FALSE(panel->SubMain->GameManager);

    engine::Ref<game::UIPanel> asPanel = panel;
    asPanel->InitializePanel(game::GameManager::Instance);
    EXPECT_EQ(panel->panelInitializations, 1);
    EXPECT_EQ(panel->SubMain->GameManager, game::GameManager::Instance);
}

TEST_F(Panel, BlockingMakesTheContentImageCatchPointerRays) {
    auto image = content->GetComponent<engine::Image>();
    panel->SetBlocking(false);
    EXPECT_FALSE(image->RaycastTarget());
    panel->SetBlocking(true);
    EXPECT_TRUE(image->RaycastTarget());
}

TEST_F(Panel, BlockingWithoutAContentImageLogsAndChangesNothing) {
    engine::Destroy(content->GetComponent<engine::Image>());
    Frame();
    const auto errorsBefore = Log().Count(engine::LogSeverity::Error);
    panel->SetBlocking(true);
    EXPECT_EQ(Log().Count(engine::LogSeverity::Error), errorsBefore + 1);
    EXPECT_EQ(Log().Count(engine::LogSeverity::Exception), 0);
}

} // namespace
