/*
 * Runs the shipped consent popup from its opening to its dismissal and lets the autoplayer answer
 * it. The fixture initializes the services, after which the popup opens by itself within a few
 * seconds of simulated time. A step of the player presses OK, and the consent module then leaves
 * its initializing state and stores the answer. The player's narration is collected in a list,
 * which shows that the popup was answered exactly once.
 */
#include "game/autoplay/ConsentPopupAutoplay.h"

#include "engine/object/SceneObject.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/Text.h"
#include "framework/runtime/GlobalEventsManager.h"
#include "services/consent/DataUsageConsentManager.h"
#include "services/consent/DetailedConsentView.h"
#include "services/localization/Lingwa.h"
#include "services/privacy/PrivacyPolicy.h"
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
    // Consent is initialized last, once the events object, the localization and the privacy policy
    // are in place.
    ConsentPopupAutoplayTest() {
        framework::GlobalEventsManager::Instance();
        services::Lingwa::InjectDefault();
        services::PrivacyPolicy::Instance().Initialize();
        DataUsageConsentManager::Instance().Initialize();
    }
    static engine::Ref<services::DetailedConsentView> Popup() {
        return engine::SceneObject::FindObjectOfType<services::DetailedConsentView>();
    }
    static InitializationResult State() { return DataUsageConsentManager::Instance().State().Value(); }

    // The callback holds only the fixture's address. The list it writes to is declared after the
    // player, so it may be called only once the fixture is fully built.
    ConsentPopupAutoplay player{[this](const std::string& line) { lines.push_back(line); }};
    std::vector<std::string> lines;
};

TEST_F(ConsentPopupAutoplayTest, TheShippedPopupIsAnsweredThroughItsOkButton) {
    EXPECT_FALSE(player.Step()) << "nothing to answer before the popup opens";
    // Looks for the popup after each stretch of frames and gives up after 5 s. It must stop the
    // test on failure, since the view is dereferenced next.
    ASSERT_TRUE(Engine().RunUntil([] { return static_cast<bool>(Popup()); }, 5.f));
    const auto view = Popup();
    EXPECT_EQ(view->thanksForDownloadingText->GetText(), "Thanks for downloading Quimbly!");
    EXPECT_THAT(view->consentText->GetText(), HasSubstr("<link=\"privacy\">"));
    EXPECT_THAT(view->consentText->GetText(), HasSubstr("<link=\"terms\">"));
    // Leaves the popup unanswered for two seconds, which the response duration checked at the end
    // must exceed.
    RunFor(2.f);
    EXPECT_EQ(State(), InitializationResult::Initializing) << "the module waits for the answer";

    EXPECT_TRUE(player.Step());
    // The popup still exists while its close clip plays, so finding it is not enough reason for a
    // second press.
    EXPECT_FALSE(player.Step()) << "the popup closing is not answered twice";
    ASSERT_TRUE(Engine().RunUntil([] { return !Popup(); }, 2.f)) << "the close clip dismissed it";
    // Read only after the popup is gone, when the answer has gone through.
    EXPECT_EQ(State(), InitializationResult::Initialized);
    EXPECT_EQ(engine::StoredPreferences::GetInt(DataUsageConsentManager::kUserConsentKey),
              static_cast<int>(services::UserResponse::Yes));
    EXPECT_GT(DataUsageConsentManager::Instance().UserResponseDuration(), 2.0)
        << "the time the player took";
    EXPECT_THAT(lines, ElementsAre("consent popup: OK"));
}

} // namespace
} // namespace game
