#include "game/core/ui/UIManager.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/localization/TitlePanel.h"
#include "game/core/ui/UIPanel.h"
#include "game/core/ui/panels/BackgroundPanel.h"
#include "game/core/ui/panels/GameUpdatePanel.h"
#include "game/core/ui/panels/GoToHomePagePanel.h"
#include "game/core/ui/panels/HomePageBackgroundPanel.h"
#include "game/core/ui/panels/MoviePanel.h"
#include "game/core/ui/panels/NoAdsPanel.h"
#include "game/core/ui/panels/PlayPanel.h"
#include "game/features/specials/SpecialLevelOfferButtonPanel.h"
#include "game/features/specials/SpecialLevelsPanel.h"
#include "game/features/timed/TimeEventPanel.h"
#include "game/features/trivia/TriviaQuizPanelButton.h"
#include "game/levels/LevelManager.h"
#include "game/levels/complete/FxPanel.h"
#include "game/levels/hints/HintPanel.h"
#include "game/levels/mechanics/MechanicPanel.h"
#include "game/services/offers/ProgressionOfferPanel.h"
#include "game/services/settings/SettingsPanel.h"
#include "game/services/subscription/SubscriptionPanel.h"
#include "tests/support/GameSceneFixture.h"

#include <gmock/gmock.h>

#include <set>
#include <string>

namespace {

class UiRoot : public testing_support::GameSceneTest {
protected:
    /// The names of the initialised panels that are shown.
    std::set<std::string> Shown() {
        std::set<std::string> shown;
        for (const auto& panel : Ui().Panels()) {
            if (panel->IsShown()) shown.insert(panel->TypeName());
        }
        return shown;
    }
};

TEST_F(UiRoot, InitialisationHidesEveryPanelButTheOfferPanel) {
    std::vector<std::string> hidden;
    LoadGameScene();
    ASSERT_EQ(Ui().Panels().size(), 36u);
    EXPECT_EQ(Ui().Panels().front(), engine::Ref<game::UIPanel>(Ui().MoviePanel));
    EXPECT_EQ(Ui().Panels().back(), engine::Ref<game::UIPanel>(Ui().TimeEventPanel));
    EXPECT_EQ(Shown(), std::set<std::string>{"ProgressionOfferPanel"});
    for (const auto& panel : Ui().Panels()) {
        SCOPED_TRACE(panel->TypeName());
        EXPECT_TRUE(panel->GetSceneObject()->ActiveSelf());
        EXPECT_EQ(panel->SubMain->GameManager, game::GameManager::Instance)
            << "the panel initialisation reaches its content";
    }
    for (const engine::Ref<game::UIPanel>& extra :
         {engine::Ref<game::UIPanel>(Ui().GameUpdatePanel),
          engine::Ref<game::UIPanel>(Ui().SubscriptionPanel)}) {
        SCOPED_TRACE(extra->TypeName());
        EXPECT_FALSE(extra->GameManager) << "not initialised by the root";
        EXPECT_TRUE(extra->IsShown()) << "not hidden by the root";
    }
}

TEST_F(UiRoot, TheSceneStartShowsTheGameGroup) {
    StartGameScene();
    EXPECT_EQ(Shown(),
              (std::set<std::string>{"MoviePanel", "BackgroundPanel", "MechanicPanel", "FxPanel",
                                     "SettingsPanel", "HintPanel", "TitlePanel", "EtcPanel",
                                     "GoToHomePagePanel", "NoAdsPanel",
                                     "SpecialLevelOfferButtonPanel", "ProgressionOfferPanel"}));
    EXPECT_TRUE(Ui().SettingsPanel->privacyPolicyButton->ActiveSelf());
}

TEST_F(UiRoot, HomePageAndGameGroupsSwapAndKeepTheSharedPanelsShown) {
    StartGameScene();
    Hub().ShowHomePage();
    // The chapter offer button belongs to the game: it hides itself on the home page.
    EXPECT_EQ(Shown(), (std::set<std::string>{"BackgroundPanel", "HomePageBackgroundPanel",
                                              "SpecialLevelsPanel", "PlayPanel", "SettingsPanel",
                                              "NoAdsPanel", "ProgressionOfferPanel"}));
    Ui().SettingsPanel->SetActivePrivacyAndRestorePurchaseButtons(false);
    Hub().ShowGameIn();
    auto shown = Shown();
    for (const char* name : {"BackgroundPanel", "SettingsPanel", "MoviePanel", "TitlePanel"}) {
        EXPECT_TRUE(shown.count(name)) << name;
    }
    for (const char* name : {"HomePageBackgroundPanel", "SpecialLevelsPanel", "PlayPanel"}) {
        EXPECT_FALSE(shown.count(name)) << name;
    }
    EXPECT_TRUE(Ui().SettingsPanel->privacyPolicyButton->ActiveSelf());
}

TEST_F(UiRoot, TheNextLevelPanelHidesTheInLevelControlsAndALoadBringsThemBack) {
    StartGameScene();
    Hub().ShowNextLevelPanel();
    auto shown = Shown();
    for (const char* name :
         {"MechanicPanel", "GoToHomePagePanel", "SpecialLevelOfferButtonPanel", "NoAdsPanel"}) {
        EXPECT_FALSE(shown.count(name)) << name;
    }
    EXPECT_FALSE(Ui().triviaQuizPanelButton->buttonImage->ActiveSelf());
    Hub().LoadLevelAsset(game::CurrentLevelType::Normal);
    shown = Shown();
    for (const char* name : {"MechanicPanel", "TitlePanel", "GoToHomePagePanel", "NoAdsPanel",
                             "SpecialLevelOfferButtonPanel"}) {
        EXPECT_TRUE(shown.count(name)) << name;
    }
}

TEST_F(UiRoot, ALoadInSpecialModeLeavesTheOfferButtonAsItWas) {
    StartGameScene();
    Ui().specialLevelOfferButtonPanel->HidePanel();
    Root().LevelManager->currentLevelMode = game::LevelMode::Special;
    Hub().LoadLevelAsset(game::CurrentLevelType::Special);
    EXPECT_FALSE(Ui().specialLevelOfferButtonPanel->IsShown());
}

TEST_F(UiRoot, TheTriviaButtonShowsOnLoadOnceTheNextLevelNumberReachesItsUnlock) {
    StartGameScene();
    auto& button = *Ui().triviaQuizPanelButton;
    const struct {
        int unlock;
        int currentLevelIndex;
        bool shown;
    } rows[] = {{-1, 100, false}, {5, 3, false}, {5, 4, true}, {5, 9, true}, {0, 0, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.unlock << " at " << row.currentLevelIndex);
        button.config.levelIndexToUnlock = row.unlock;
        Root().LevelManager->currentLevelIndex = row.currentLevelIndex;
        Hub().LoadLevelAsset(game::CurrentLevelType::Normal);
        EXPECT_EQ(button.buttonImage->ActiveSelf(), row.shown);
    }
}

TEST_F(UiRoot, TheCoverCanvasClosesOnceAndAnnouncesItOnce) {
    StartGameScene();
    int announced = 0;
    Ui().onInitCanvasClosed.Subscribe([&] { ++announced; });
    ASSERT_TRUE(Ui()._initCanvas->GetSceneObject()->ActiveSelf());
    Ui().CloseInitCanvas();
    Ui().CloseInitCanvas();
    EXPECT_FALSE(Ui()._initCanvas->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(Ui().IsInitCanvasClosed());
    EXPECT_EQ(announced, 1);
}

TEST_F(UiRoot, DecisionLevelSwitchesNeedADecisionLevelButTheRestoreDoesNot) {
    StartGameScene();
    auto scaleOf = [](const auto& panel) { return panel->GetTransform()->LocalScale(); };
    Hub().OpenSpecialLevelEvent();
    Hub().CloseSpecialLevelEvent();
    Ui().DeactivatePanelsForDecisionLevel();
    EXPECT_EQ(scaleOf(Ui().TitlePanel), engine::Vector3::One());

    for (const engine::Ref<game::UIPanel>& panel :
         {engine::Ref<game::UIPanel>(Ui().TitlePanel), engine::Ref<game::UIPanel>(Ui().HintPanel),
          engine::Ref<game::UIPanel>(Ui().MoviePanel)}) {
        panel->GetTransform()->SetLocalScale({0, 0, 0});
    }
    Ui().ActivatePanelsForDecisionLevel();
    EXPECT_EQ(scaleOf(Ui().HintPanel), engine::Vector3(0, 0, 0));
    Ui().TryActivatePanels();
    EXPECT_EQ(scaleOf(Ui().TitlePanel), engine::Vector3::One());
    EXPECT_EQ(scaleOf(Ui().HintPanel), engine::Vector3::One());
    EXPECT_EQ(scaleOf(Ui().MoviePanel), engine::Vector3::One());
}

TEST_F(UiRoot, SortingLayersAndTopElementsAreSwitched) {
    StartGameScene();
    Ui().SetSortingCanvasBlockingState(game::SortingImagesEnum::MOVIE_1, true);
    EXPECT_TRUE(Ui().MOVIE_1->RaycastTarget());
    EXPECT_FALSE(Ui().HUD_2->RaycastTarget());
    Ui().SetSortingCanvasActivationState(game::SortingImagesEnum::HUD_2, false);
    EXPECT_FALSE(Ui().HUD_2->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(Ui().Default_0->GetSceneObject()->ActiveSelf());

    auto top = engine::SceneObject::Create("Top");
    Ui().topUIElements.push_back(top);
    Ui().ActivateTopUIElements(false);
    EXPECT_FALSE(top->ActiveSelf());
}

} // namespace
