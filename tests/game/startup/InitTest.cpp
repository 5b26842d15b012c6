/*
 * Loads the studio boot scene as a fresh install and follows the chain from the consent popup
 * through the inventory and the loading bar to the game scene. Boot registers both scenes, finds
 * the two components under test and counts game scene loads; AnswerConsentPopup then releases the
 * chain. Several tests press OK while the bar is filling, which must complete the running fill
 * without a second load. The Facebook tests call the initialiser directly and need no boot.
 */
#include "game/startup/Init.h"

#include "engine/application/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/holdra/Holdra.h"
#include "game/core/GameScene.h"
#include "game/core/ui/CustomButton.h"
#include "game/startup/DataUsageLocalization.h"
#include "game/startup/StudioBootScene.h"
#include "sdk/facebook/FacebookSdk.h"
#include "services/consent/DataUsageConsentManager.h"
#include "services/consent/DetailedConsentView.h"
#include "services/privacy/PrivacyPolicy.h"
#include "services/purchases/Tradwin.h"
#include "tests/support/DefaultScenarioNetwork.h"
#include "tests/support/GameSceneFixture.h"

#include <gmock/gmock.h>

namespace {

using services::DataUsageConsentManager;
using services::UserResponse;
using testing::ElementsAre;

/// The studio boot scene loaded on a fresh install; `GameLoadedAt` is the simulated second the
/// game scene came up.
class StudioBoot : public testing_support::GameSceneTest {
protected:
    StudioBoot() {
        sdk::FacebookSdk::Reset();
        testing_support::InstallDefaultScenarioNetwork();
    }
    ~StudioBoot() override { sdk::FacebookSdk::Reset(); }
    void Boot() {
        // Both scenes are registered before the boot scene loads, as that scene goes on to load
        // the game by itself.
        game::RegisterGameScene();
        game::RegisterStudioBootScene();
        ASSERT_TRUE(engine::SceneManager::Current().LoadScene(game::StudioBootScene::kName));
        init = engine::SceneObject::FindObjectOfType<game::Init>();
        consent = engine::SceneObject::FindObjectOfType<game::DataUsageLocalization>();
        ASSERT_TRUE(init);
        gameLoads = 0;
        loadToken =
            game::GameManager::ManagerInitialized().Subscribe([this](const std::string& field) {
                // One named manager stands for the whole scene, so a load adds one to the count
                // and not one for each manager announced.
                if (field == "EventManager") ++gameLoads;
            });
        Frame();
    }
    void TearDown() override {
        // The handler captures the fixture, so it is removed before the teardown goes on.
        game::GameManager::ManagerInitialized().Unsubscribe(loadToken);
        GameSceneTest::TearDown();
    }
    /// The consent module asks a fresh install through its own popup, and the chain waits for
    /// the answer; OK is pressed as a player would.
    void AnswerConsentPopup() {
        const auto popup = [] {
            return engine::SceneObject::FindObjectOfType<services::DetailedConsentView>();
        };
        // The popup is looked up again on each check, because it does not exist until the chain
        // has reached the consent module.
        ASSERT_TRUE(Engine().RunUntil([&] { return static_cast<bool>(popup()); }, 10.f));
        // A further second without an answer shows that the chain is held and not merely slow.
        RunFor(1.f);
        EXPECT_FALSE(InventoryReported()) << "the chain waits for the consent answer";
        engine::PointerEventData press;
        popup()->okButton->OnPointerClick(press);
    }
    bool InventoryReported() {
        return framework::IsTerminal(framework::Holdra::Instance().State().Value());
    }
    float Now() { return engine::Time::Elapsed(); }

    engine::Ref<game::Init> init;
    engine::Ref<game::DataUsageLocalization> consent;
    int gameLoads = 0;
    engine::SubscriptionToken loadToken = 0;
};

TEST_F(StudioBoot, TheGameSceneLoadsOnceFiveSecondsAfterTheInventoryReported) {
    Boot();
    AnswerConsentPopup();
    ASSERT_TRUE(Engine().RunUntil([this] { return InventoryReported(); }, 20.f));
    const float inventoryAt = Now();
    EXPECT_TRUE(framework::IsTerminal(services::Tradwin::Instance().State().Value()) ||
                services::Tradwin::Instance().State().Value() !=
                    framework::InitializationResult::NotInitialized)
        << "purchases started right after the inventory";
    ASSERT_TRUE(
        Engine().RunUntil([] { return static_cast<bool>(game::GameManager::Instance); }, 10.f));
    // The tolerance is there because time moves in whole frames and both moments are noticed at a
    // frame's end.
    EXPECT_NEAR(Now() - inventoryAt, game::Init::kFillSeconds, 0.1f);
    // Longer than one fill of five seconds, so a second load would show up in the count.
    RunFor(6.f);
    EXPECT_EQ(gameLoads, 1);
}

TEST_F(StudioBoot, FacebookTracksOnlyWithConsentGivenAtActivation) {
    struct Row {
        UserResponse stored;
        bool tracking;
    };
    // The order matters: the first row needs a device with no stored answer, and the second stores
    // one. The SDK is reset for each row, so both see a full initialisation.
    for (const auto& row : {Row{UserResponse::Unknown, false}, Row{UserResponse::Yes, true}}) {
        SCOPED_TRACE(services::ToString(row.stored));
        sdk::FacebookSdk::Reset();
        if (row.stored != UserResponse::Unknown)
            DataUsageConsentManager::SetUserConsent(row.stored);
        game::Init::InitializeFacebook();
        EXPECT_THAT(sdk::FacebookSdk::Calls(),
                    ElementsAre("Init", "ActivateApp",
                                std::string("SetAdvertiserTrackingEnabled(") +
                                    (row.tracking ? "true" : "false") + ")"));
    }
    game::Init::InitializeFacebook();
    // The second row left three calls behind; activating and setting the tracking flag add two,
    // and another "Init" would make six.
    EXPECT_EQ(sdk::FacebookSdk::Calls().size(), 5u) << "an initialised SDK is only activated";
}

TEST_F(StudioBoot, AFailedFacebookStartIsLoggedAndIgnored) {
    // After a failed start neither the activation nor the tracking flag may follow, so "Init"
    // stays the only call.
    sdk::FacebookSdk::SimulateInitSucceeds(false);
    game::Init::InitializeFacebook();
    EXPECT_THAT(sdk::FacebookSdk::Calls(), ElementsAre("Init"));
    EXPECT_EQ(Log().Count("Failed to Initialize the Facebook SDK"), 1);
}

TEST_F(StudioBoot, OkDuringTheFillStoresYesAndLoadsTheGameAtOnceAndOnce) {
    Boot();
    ASSERT_TRUE(consent);
    ASSERT_TRUE(consent->GetSceneObject()->ActiveSelf()) << "a fresh install is asked";
    EXPECT_EQ(consent->ThanksForDownloadingText->GetText(),
              consent->ThanksForDownloading + ": Quimbly");
    AnswerConsentPopup();
    // The bar starts filling only after the consent answer and the inventory, hence the long
    // limit. One more second puts the click in the middle of the fill.
    ASSERT_TRUE(Engine().RunUntil([this] { return init->_loadingBarTween.IsActive(); }, 20.f));
    RunFor(1.f);
    consent->ClickOkBtn();
    EXPECT_EQ(DataUsageConsentManager::UserConsent(), UserResponse::Yes);
    // The click completes the fill, and the scene change gets two frames to go through.
    Frame();
    Frame();
    EXPECT_TRUE(game::GameManager::Instance) << "the running fill completed at once";
    // Eight seconds outlast the new fill that OK starts, so a load at its end would be counted.
    RunFor(8.f);
    EXPECT_EQ(gameLoads, 1) << "the new fill does not load the game again";
}

TEST_F(StudioBoot, OkDuringTheFillLeavesNothingUsingTheReplacedBootScene) {
    Boot();
    AnswerConsentPopup();
    ASSERT_TRUE(Engine().RunUntil([this] { return init->_loadingBarTween.IsActive(); }, 20.f));
    RunFor(1.f);
    // Only the scene holds the components, as in a real boot: completing the fill frees them.
    auto ok = consent->OkBtn;
    init.Reset();
    consent.Reset();
    engine::PointerEventData data;
    // Pressed through the pointer event, as a player would, since the test no longer holds the
    // component with the handler.
    ok->OnPointerClick(data);
    // Let go before the frame runs, so the test keeps nothing of the old scene alive while it is
    // replaced.
    ok.Reset();
    Frame();
    EXPECT_TRUE(game::GameManager::Instance) << "the running fill completed at once";
    RunFor(8.f);
    EXPECT_EQ(gameLoads, 1);
}

TEST_F(StudioBoot, TheLinksOpenThePublishersPages) {
    Boot();
    const auto config = services::PrivacyPolicy::Config();
    ASSERT_TRUE(config);
    engine::PointerEventData data;
    consent->PrivacyPolicyBtn->OnPointerClick(data);
    consent->TermsOfServiceBtn->OnPointerClick(data);
    // The expected addresses come from the same configuration the game ships, in the order of the
    // two clicks.
    EXPECT_THAT(engine::Application::OpenedUrls(),
                ElementsAre(config->privacyPolicyURL.url, config->termsAndConditionsURL.url));
}

TEST_F(StudioBoot, APlayerWhoAnsweredIsNotAskedAgain) {
    // Stored before Boot, which decides whether to ask. A refusal is an answer as well, so the
    // panel stays hidden.
    DataUsageConsentManager::SetUserConsent(UserResponse::No);
    Boot();
    EXPECT_FALSE(consent->GetSceneObject()->ActiveSelf());
}

} // namespace
