#include "game/autoplay/ConsentPopupAutoplay.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLinks.h"
#include "framework/runtime/GlobalEventsManager.h"
#include "game/autoplay/AutoplayGestures.h"
#include "services/consent/DataUsageConsentManager.h"
#include "services/consent/DetailedConsentView.h"
#include "services/localization/Lingwa.h"
#include "services/privacy/PrivacyPolicy.h"
#include "services/privacy/PrivacyPolicyView.h"
#include "tests/support/ShippedFrameworkFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using framework::InitializationResult;
using services::DataUsageConsentManager;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// A fresh install's consent module as shipped: no consent platform, its own popup.
class ConsentPopupAutoplayTest : public testing_support::ShippedFrameworkTest {
protected:
    ConsentPopupAutoplayTest() {
        framework::GlobalEventsManager::Instance();
        services::Lingwa::InjectDefault();
        services::PrivacyPolicy::Instance().Initialize();
        DataUsageConsentManager::Instance().Initialize();
    }
    static engine::Ref<services::DetailedConsentView> Popup() {
        return engine::SceneObject::FindObjectOfType<services::DetailedConsentView>();
    }
    static InitializationResult State() {
        return DataUsageConsentManager::Instance().State().Value();
    }

    ConsentPopupAutoplay player{[this](const std::string& line) { lines.push_back(line); }};
    std::vector<std::string> lines;
};

TEST_F(ConsentPopupAutoplayTest, TheShippedPopupIsAnsweredThroughItsOkButton) {
    EXPECT_FALSE(player.Step()) << "nothing to answer before the popup opens";
    ASSERT_TRUE(Engine().RunUntil([] { return static_cast<bool>(Popup()); }, 5.f));
    const auto view = Popup();
    EXPECT_EQ(view->thanksForDownloadingText->GetText(), "Thanks for downloading Quimbly!");
    EXPECT_THAT(view->consentText->GetText(), HasSubstr("<link=\"privacy\">"));
    EXPECT_THAT(view->consentText->GetText(), HasSubstr("<link=\"terms\">"));
    RunFor(2.f);
    EXPECT_EQ(State(), InitializationResult::Initializing) << "the module waits for the answer";

    EXPECT_TRUE(player.Step());
    EXPECT_FALSE(player.Step()) << "the popup closing is not answered twice";
    ASSERT_TRUE(Engine().RunUntil([] { return !Popup(); }, 2.f)) << "the close clip dismissed it";
    EXPECT_EQ(State(), InitializationResult::Initialized);
    EXPECT_EQ(engine::StoredPreferences::GetInt(DataUsageConsentManager::kUserConsentKey),
              static_cast<int>(services::UserResponse::Yes));
    EXPECT_GT(DataUsageConsentManager::Instance().UserResponseDuration(), 2.0)
        << "the time the player took";
    EXPECT_THAT(lines, ElementsAre("consent popup: OK"));
}

TEST_F(ConsentPopupAutoplayTest, ALinkOpensItsDocumentAboveThePopupAndItsCloseButtonTakesATap) {
    ASSERT_TRUE(Engine().RunUntil([] { return static_cast<bool>(Popup()); }, 5.f));
    const auto& paragraph = *Popup()->consentText;
    const auto links = engine::TextLinks::Links(paragraph.GetText());
    ASSERT_EQ(links.size(), 2u);
    for (const auto& link : links) {
        SCOPED_TRACE(link.id);
        const auto local = engine::TextLinks::CharacterCenter(paragraph, link.first + 1);
        ASSERT_TRUE(local);
        AutoplayGestures::Tap(paragraph,
                              paragraph.GetTransform()->TransformPoint({local->x, local->y, 0}));
        const auto document = engine::SceneObject::FindObjectOfType<services::PrivacyPolicyView>();
        ASSERT_TRUE(document);
        EXPECT_EQ(document->Title(),
                  link.id == "privacy" ? "Privacy Policy" : "Terms & Conditions");
        const auto& close = document->closeButton;
        AutoplayGestures::Tap(*close, close->GetTransform()->Position());
        RunFor(0.5f);
        EXPECT_FALSE(document) << "its close button closed it";
        EXPECT_TRUE(Popup()) << "the consent popup stays";
    }
    EXPECT_EQ(DataUsageConsentManager::UserConsent(), services::UserResponse::Unknown);
}

} // namespace
} // namespace game
