#include "engine/application/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/PointerEventData.h"
#include "framework/holdra/Holdra.h"
#include "game/core/StreamingManager.h"
#include "game/core/localization/LocalizationPinned.h"
#include "game/core/ui/CustomButton.h"
#include "game/core/ui/panels/GoToHomePagePanel.h"
#include "game/core/ui/panels/InternetControlPanel.h"
#include "game/core/ui/panels/MoreLevelsPanel.h"
#include "game/core/ui/panels/NoAdsPanel.h"
#include "game/core/ui/panels/PlayPanel.h"
#include "game/core/ui/panels/PrivacyPolicyPanel.h"
#include "game/services/iap/IAPManager.h"
#include "game/services/tracking/UIClickEventsTracker.h"
#include "services/purchases/Tradwin.h"
#include "tests/services/purchases/FakePurchasingService.h"
#include "tests/support/GameSceneFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

void Press(const engine::Ref<game::CustomButton>& button) {
    engine::PointerEventData data;
    button->OnPointerClick(data);
}

class NoAds : public testing_support::GameSceneTest {
protected:
    /// The products of the IAP manager, each standing for an inventory item.
    void SetUp() override {
        LoadGameScene();
        auto& iap = *Root().iapManager;
        iap.noAdsProduct = {.id = "noads", .itemId = "iap_noads"};
        iap.superNoAdsProduct = {.id = "supernoads", .itemId = "iap_freeHint"};
        iap.ultraPackProduct = {.id = "ultrapack", .itemId = "x2Hints"};
        iap.subscriptionProduct = {.id = "subscription", .itemId = "trivia"};
        services::Tradwin::RegisterService(store);
        framework::Holdra::Instance().Initialize();
        services::Tradwin::Instance().Initialize();
        store->Answer(framework::InitializationResult::Initialized);
    }
    std::shared_ptr<services::testing_purchases::FakePurchasingService> store =
        std::make_shared<services::testing_purchases::FakePurchasingService>();
    game::NoAdsPanel& Panel() { return *Ui().noAdsPanel; }
    bool ButtonActive() { return Panel().PurchaseNoAdsBtn->GetSceneObject()->ActiveSelf(); }
    static void Purchased(const std::string& productId) {
        services::PurchaseInfo info;
        info.PurchasedProduct.id = productId;
        services::Tradwin::Purchased().Raise(info, true, false);
    }
};

TEST_F(NoAds, NothingOwnedTheButtonIsOfferedAndBuyingNoAdsHidesThePanel) {
    Frame();
    EXPECT_TRUE(ButtonActive());
    EXPECT_TRUE(Panel().IsShown());
    EXPECT_EQ(Panel().NoAds_LocalizationPinned->Key, "NO_ADS");
    std::vector<std::string> clicks;
    Root().uiClickEventsTracker->onUIElementClicked.Subscribe(
        [&](const std::string& name) { clicks.push_back(name); });
    Press(Panel().PurchaseNoAdsBtn);
    EXPECT_THAT(clicks, testing::ElementsAre("NoAdsButtonClick"));
    EXPECT_THAT(store->purchaseRequests, testing::ElementsAre("noads"))
        << "asked for the no-ads product";
    Purchased("ultrapack");
    EXPECT_TRUE(Panel().IsShown()) << "only the subscription or the no-ads product hides it";
    Purchased("noads");
    EXPECT_FALSE(Panel().IsShown());
    Root().iapManager->onExpired.Raise();
    EXPECT_TRUE(Panel().IsShown());
}

TEST_F(NoAds, WithTheSuperNoAdsProductOwnedThePanelStaysAway) {
    framework::Holdra::AddItem("iap_freeHint");
    Frame();
    EXPECT_FALSE(ButtonActive()) << "the purchase button starts inactive";
    Panel().HidePanel();
    Panel().ShowPanel();
    EXPECT_FALSE(Panel().IsShown());
}

TEST_F(NoAds, BuyingSuperNoAdsHidesItOnlyThroughTheNoAdsNotification) {
    Frame();
    ASSERT_TRUE(Panel().IsShown());
    framework::Holdra::AddItem("iap_freeHint");
    Purchased("supernoads");
    EXPECT_TRUE(Panel().IsShown());
    Root().iapManager->onHandleNoAdsProcess.Raise();
    EXPECT_FALSE(Panel().IsShown());
    Root().iapManager->onExpired.Raise();
    EXPECT_FALSE(Panel().IsShown()) << "still owned: the show does nothing";
}

class SmallPanels : public testing_support::GameSceneTest {
protected:
    void SetUp() override { StartGameScene(); }
    void TearDown() override {
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        GameSceneTest::TearDown();
    }
};

TEST_F(SmallPanels, ThePrivacyPanelOpensAndClosesThroughTheFlowDriver) {
    auto& panel = *Ui().privacyPolicyPanel;
    Root().StreamingManager->SetActivePrivacyPolicyPanel(true);
    EXPECT_TRUE(panel.IsShown());
    EXPECT_EQ(Log().Count("Set active : True"), 1);
    Press(panel.okButton);
    EXPECT_FALSE(panel.IsShown());
    EXPECT_EQ(Log().Count("Set active : False"), 1);
}

TEST_F(SmallPanels, TheHomePageButtonFollowsTheHubAndReportsItsClick) {
    auto& panel = *Ui().goToHomePagePanel;
    Hub().SetInteractableHomePageButton(false);
    EXPECT_FALSE(panel.homePageButton->Interactable());
    Hub().SetInteractableHomePageButton(true);
    EXPECT_TRUE(panel.homePageButton->Interactable());
    std::vector<std::string> clicks;
    Root().uiClickEventsTracker->onUIElementClicked.Subscribe(
        [&](const std::string& name) { clicks.push_back(name); });
    Press(panel.homePageButton);
    EXPECT_THAT(clicks, testing::ElementsAre("HomePageButtonClick"));
    EXPECT_TRUE(Ui().playPanel->IsShown()) << "the home page is shown";
}

TEST_F(SmallPanels, TheMoreLevelsNoticeRemembersItWasShownAndItsOkQuits) {
    auto& panel = *Ui().MoreLevelsPanel;
    EXPECT_FALSE(game::MoreLevelsPanel::IsMoreLevelsOpened());
    panel.ShowMoreLevelsPanel();
    EXPECT_EQ(engine::StoredPreferences::GetInt("IsMoreLevelsOpened"), 1);
    EXPECT_TRUE(game::MoreLevelsPanel::IsMoreLevelsOpened());
    EXPECT_EQ(panel.DescText->Key, "MORE_LEVELS");
    Press(panel.OkBtn);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(SmallPanels, TheConnectivityPanelHidesOnlyWhileOnline) {
    auto& panel = *Ui().InternetControlPanel;
    panel.TryToShow();
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Press(panel.okBtn);
    EXPECT_TRUE(panel.IsShown());
    engine::Application::SetInternetReachability(
        engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Press(panel.okBtn);
    EXPECT_FALSE(panel.IsShown());
    EXPECT_EQ(panel.Desc->Key, "NO_INTERNET");
}

} // namespace
