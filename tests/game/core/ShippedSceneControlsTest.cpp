#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "game/autoplay/AutoplayGestures.h"
#include "game/core/StreamingManager.h"
#include "game/core/popups/PopupManager.h"
#include "game/features/mission/ChristmasEventCounterPanel.h"
#include "game/features/mission/ChristmasProgressionMenuPanel.h"
#include "game/features/mission/PreChristmasEventBar.h"
#include "game/features/mission/PreChristmasEventManager.h"
#include "game/features/mission/PreChristmasInfoPanel.h"
#include "game/features/specials/SpecialLevelChapterCompletionPanel.h"
#include "game/features/timed/TimeEventInfoPanel.h"
#include "game/features/timed/TimeEventOfferPage.h"
#include "game/features/timed/TimeEventPanel.h"
#include "game/features/trivia/TriviaQuizContentPanel.h"
#include "game/features/trivia/TriviaQuizPanelButton.h"
#include "tests/support/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using game::UIManager;

/// A control of the shipped game scene, the state a player meets it in, and what its press
/// does.
struct ControlRow {
    const char* name;
    const char* path;
    std::function<void(game::GameManager&, UIManager&)> arrange;
    std::function<bool(game::GameManager&, UIManager&)> pressed;
};

const ControlRow kControls[] = {
    {"HubOpener", "UI/playPanel/SubMain/SpecialLevelsButton",
     [](game::GameManager& root, UIManager&) { root.StreamingManager->ShowHomePage(); },
     [](game::GameManager& root, UIManager&) {
         return root.popupManager->IsOpen(game::PopupType::SpecialLevels);
     }},
    {"MissionMenuClose", "UI/ChristmasProgressionMenuPanel/SubMain/CloseButton",
     [](game::GameManager&, UIManager& ui) { ui.ChristmasEventCounterPanel->OpenEventMenu(); },
     [](game::GameManager&, UIManager& ui) {
         return ui.ChristmasProgressionMenuPanel->GetTransform()->LocalScale().x < 0.05f;
     }},
    {"PreEventBarButton", "UI/PreChristmasEventBar/SubMain/InfoButton",
     [](game::GameManager&, UIManager& ui) { ui.PreChristmasEventBar->SetObjectActive(true); },
     [](game::GameManager&, UIManager& ui) { return ui.PreChristmasInfoPanel->IsObjectActive(); }},
    {"PreEventInfoClose", "UI/PreChristmasInfoPanel/SubMain/CloseButton",
     [](game::GameManager& root, UIManager&) {
         root.PreChristmasEventManager->OpenPreChristmasInfoPanel();
     },
     [](game::GameManager&, UIManager& ui) { return !ui.PreChristmasInfoPanel->IsObjectActive(); }},
    {"ChallengeHudControl", "UI/TimeEventPanel/ChallengeButton",
     [](game::GameManager&, UIManager&) {},
     [](game::GameManager&, UIManager&) {
         return static_cast<bool>(engine::SceneObject::FindObjectOfType<game::TimeEventOfferPage>());
     }},
    {"ChallengeIconInfoPage", "UI/TimeEventPanel/EventIcon",
     [](game::GameManager&, UIManager& ui) { ui.TimeEventPanel->SetEventIcon(true); },
     [](game::GameManager&, UIManager&) {
         return static_cast<bool>(engine::SceneObject::FindObjectOfType<game::TimeEventInfoPanel>());
     }},
    {"TriviaButton", "UI/TriviaQuizButton/Image",
     [](game::GameManager&, UIManager& ui) { ui.triviaQuizPanelButton->Activate(true); },
     [](game::GameManager&, UIManager& ui) { return ui.triviaQuizContentPanel->isPanelShown; }},
    {"TriviaListClose", "UI/triviaQuizContentPanel/SubMain/CloseButton",
     [](game::GameManager&, UIManager& ui) { ui.triviaQuizContentPanel->ShowPanel(); },
     [](game::GameManager&, UIManager& ui) { return !ui.triviaQuizContentPanel->isPanelShown; }},
    {"ChapterCompletionBack", "UI/specialLevelChapterCompletionPanel/SubMain/BackButton",
     [](game::GameManager&, UIManager& ui) { ui.specialLevelChapterCompletionPanel->ShowPanel(); },
     [](game::GameManager&, UIManager& ui) { return !ui.specialLevelChapterCompletionPanel->IsShown(); }},
};

class ShippedSceneControls : public testing_support::GameSceneTest,
                             public testing::WithParamInterface<ControlRow> {};

TEST_P(ShippedSceneControls, APlayersTapOnTheControlDoesItsWork) {
    const auto& row = GetParam();
    StartGameScene();
    RunFor(2.f);
    row.arrange(Root(), Ui());
    RunFor(1.f);
    const auto object = Root().GetTransform()->Find(row.path);
    ASSERT_TRUE(object) << row.path << " is not in the scene";
    const auto button = object->GetComponent<engine::Button>();
    ASSERT_TRUE(button) << row.path << " has no button";
    ASSERT_TRUE(object->GetSceneObject()->ActiveInHierarchy()) << row.path << " is hidden";
    EXPECT_FALSE(row.pressed(Root(), Ui())) << "not done before the press";
    game::AutoplayGestures::Tap(*button, object->Position());
    RunFor(1.f);
    EXPECT_TRUE(row.pressed(Root(), Ui()));
}

INSTANTIATE_TEST_SUITE_P(Rows, ShippedSceneControls, testing::ValuesIn(kControls),
                         [](const testing::TestParamInfo<ControlRow>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
